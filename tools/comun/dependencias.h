#pragma once
// A generator writes many files whose names come from its sources or its code,
// so the build cannot list them beforehand. After each run the generator writes
// a make-style dependency file naming every file it wrote as a dependency of its
// stamp: a file deleted from the program's folder then makes the stamp out of
// date, and the next build runs the generator again.

#include <filesystem>
#include <vector>

namespace talvira::herramientas {

// Writes `fichero`: `objetivo` depends on every path of `escritos`. False when it
// cannot be written.
bool escribirDependencias(const std::filesystem::path& fichero, const std::filesystem::path& objetivo,
                          const std::vector<std::filesystem::path>& escritos);

}  // namespace talvira::herramientas
