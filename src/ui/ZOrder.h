#pragma once

/// The sorting orders of the interface's canvases.
namespace Zeph::ZOrder {

constexpr int Dialog = 100;
constexpr int Loading = 400;
constexpr int Alert = 500;
constexpr int Message = 1000;

} // namespace Zeph::ZOrder
