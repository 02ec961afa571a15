// SPDX-License-Identifier: MIT
// One handler per alternative of a variant, for std::visit.
#pragma once

namespace lumikado {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14, of make fuzz).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace lumikado
