// SPDX-License-Identifier: MIT
// Cuts a failing event list down to a short one that still fails, by
// dropping ever smaller runs of events while the failure stays.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace lumikado::testing {

// `fails` replays a list from scratch. At most `replays` of them are spent;
// the result is the shortest failing list found by then.
template <class Event>
std::vector<Event> shrinkFailure(std::vector<Event> events,
                                 const std::function<bool(const std::vector<Event> &)> &fails,
                                 int replays = 5000)
{
    std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1);
    while (replays > 0 && !events.empty()) {
        bool dropped = false;
        for (std::size_t start = 0; start < events.size() && replays > 0;) {
            std::vector<Event> candidate(events.begin(), events.begin() + start);
            const std::size_t end = std::min(events.size(), start + chunk);
            candidate.insert(candidate.end(), events.begin() + end, events.end());
            --replays;
            if (fails(candidate)) {
                events = std::move(candidate);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1 && !dropped)
            break;
        if (!dropped)
            chunk = std::max<std::size_t>(chunk / 2, 1);
    }
    return events;
}

}  // namespace lumikado::testing
