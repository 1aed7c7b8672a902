#pragma once

// The unit a time gate counts in.
enum class TypeDate { SECOND = 0, MINUTES = 1, HOURS = 2, DAY = 3 };
