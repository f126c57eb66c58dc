// Turning the engine's byte strings and the tables' texts into Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace korvalin::calculator {

// The engine works on UTF-8 (in practice ASCII) text.
inline QString FromEngine(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Captions, names and constants are plain ASCII tables.
inline QString FromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace korvalin::calculator
