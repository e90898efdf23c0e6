#pragma once
// The messages of the help balloons: eight lines each, taken from the interface
// texts and cut to what one line of the balloon holds.

#include "core/textos.h"

#include <array>
#include <optional>
#include <string>

namespace talvira {

using MensajeAyuda = std::array<std::string, 8>;

// Characters of one balloon line in the ESO window.
inline constexpr std::size_t kCaracteresAyuda = 26;

// The lines of message n of the ESO window (questionnaire and chart); nothing for
// a message without lines of its own (the balloon keeps the previous lines).
std::optional<MensajeAyuda> mensajeAyuda(const Textos& t, int n);

// Characters of one balloon line in the advice window.
inline constexpr std::size_t kCaracteresAyudaConsejo = 35;

// The lines of message n of the advice window; nothing for a number it has no
// message for.
std::optional<MensajeAyuda> mensajeAyudaConsejo(const Textos& t, int n);

}  // namespace talvira
