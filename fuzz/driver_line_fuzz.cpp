// The window driver's script lines: any line is a command, a blank or comment line, or an error
// with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "app/window_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvalin::app;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (true) {
    const std::size_t end = rest.find('\n');
    const DriverLine parsed = ParseDriverLine(rest.substr(0, end));
    if (const auto* error = std::get_if<DriverError>(&parsed); error != nullptr && error->message.empty()) std::abort();
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return 0;
}
