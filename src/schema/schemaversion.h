#pragma once
// The product version the schema declarations are made for.

namespace Schema {
constexpr int ProductMajor = 8;
constexpr int ProductMinor = 5;
} // namespace Schema
