// A definition file of any bytes, loaded as a start loads it; whatever it defined must then survive
// a save and a reload.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "engine/definition_files.hpp"
#include "engine/service.hpp"
#include "round_trip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvalin;
  const std::filesystem::path file = fuzz::ScratchFolder() / "input.lst";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  StartEngine();
  if (ExecuteDefinitionFile(file) != LoadResult::Executed) std::abort();  // a regular file reads in full
  fuzz::RequireSaveAndReload();
  ShutdownEngine();
  return 0;
}
