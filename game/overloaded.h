// SPDX-License-Identifier: MIT
// One handler per alternative of a variant, for std::visit.
#pragma once

namespace lumikado {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace lumikado
