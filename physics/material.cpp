// The range test and the texts that name a material's range and source.
#include "physics/material.hpp"

#include <sstream>

namespace korvalin::physics {

bool Material::Holds(double vacuumWavelength) const {
  return ShortestMetres() <= vacuumWavelength && vacuumWavelength <= LongestMetres();
}

std::string MicrometreText(double micrometres) {
  std::ostringstream out;
  out.precision(6);
  out << micrometres;
  return out.str();
}

std::string RangeNote(const Material& material) {
  return material.name + ": the formula holds from " + MicrometreText(material.shortest) + " to " +
         MicrometreText(material.longest) + " µm";
}

std::string SourceLine(const Material& material) {
  const char* reference = material.reference == IndexReference::Air ? "relative to air" : "relative to vacuum";
  return material.name + ": " + material.source + ", " + MicrometreText(material.shortest) + " to " +
         MicrometreText(material.longest) + " µm, " + reference;
}

}  // namespace korvalin::physics
