#pragma once

namespace talvira {

// The school year the data set describes, as the windows, the reports and the
// rendered documents show it.
inline constexpr const char* kCursoEscolar = "2014/15";

}  // namespace talvira
