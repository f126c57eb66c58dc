// The range test and the texts that name a material's range and source.
#include "physics/material.hpp"

#include <optional>
#include <sstream>

#include "physics/formula_check.hpp"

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

std::string WavelengthNote(const Material& material, double vacuumWavelength, double margin) {
  if (!material.Holds(vacuumWavelength - margin) || !material.Holds(vacuumWavelength + margin)) {
    return RangeNote(material);
  }
  for (const double at : {vacuumWavelength, vacuumWavelength - margin, vacuumWavelength + margin}) {
    if (const std::optional<IndexFault> fault = IndexValueFault(material.Index(at))) {
      return material.name + ": " + FormulaFaultText({*fault, at * 1e6});
    }
  }
  return material.name + ": a field cannot show what the index at " + MicrometreText(vacuumWavelength * 1e6) +
         " µm gives";
}

std::string SourceLine(const Material& material) {
  const char* reference = material.reference == IndexReference::Air ? "relative to air" : "relative to vacuum";
  return material.name + ": " + material.source + ", " + MicrometreText(material.shortest) + " to " +
         MicrometreText(material.longest) + " µm, " + reference;
}

}  // namespace korvalin::physics
