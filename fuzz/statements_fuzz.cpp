// Statement sequences in every number format and both angle modes, then the definitions saved and
// loaded again. The first byte chooses the format (its low three bits; 5 to 7 act as standard)
// and the angle mode (bit 3); each following line is evaluated as the calculator evaluates it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/service.hpp"
#include "round_trip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvalin;
  if (size == 0) return 0;
  const auto format = static_cast<NumberFormat>(data[0] & 7);
  StartEngine();
  SetAngleMode((data[0] & 8) != 0 ? AngleMode::Degree : AngleMode::Radian);
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    (void)OutcomeLine(EvaluateToText(line, format));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  fuzz::RequireSaveAndReload();
  ShutdownEngine();
  return 0;
}
