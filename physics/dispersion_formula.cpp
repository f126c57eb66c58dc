// The three formula kinds of the materials library, evaluated and searched for poles.
#include "physics/dispersion_formula.hpp"

#include <cmath>

namespace korvalin::physics {
namespace {

// The Sellmeier pairs (B, C) after the constant term.
constexpr std::size_t kFirstPair = 1;

double PoleSquare(FormulaKind kind, double c) { return kind == FormulaKind::SellmeierSquared ? c * c : c; }

}  // namespace

double FormulaIndex(const DispersionFormula& formula, double vacuumWavelength) {
  const double micrometres = vacuumWavelength * 1e6;
  const double x = micrometres * micrometres;
  const auto& c = formula.c;
  if (formula.kind == FormulaKind::Polynomial) {
    double sum = c[0];
    // A term without its coefficient is left out: its 0 · λ^0 / (λ² − 0^0) would be 0/0 at 1 µm.
    if (c[1] != 0) sum += c[1] * std::pow(micrometres, c[2]) / (x - std::pow(c[3], c[4]));
    if (c[5] != 0) sum += c[5] * std::pow(micrometres, c[6]) / (x - std::pow(c[7], c[8]));
    for (std::size_t i = 9; i + 1 < c.size(); i += 2) {
      if (c[i] != 0) sum += c[i] * std::pow(micrometres, c[i + 1]);
    }
    return std::sqrt(sum);
  }
  // The same order of operations as the five glasses' Sellmeier form, so a catalogue glass entered
  // here gives their index to the last bit.
  double sum = 1 + c[0];
  for (std::size_t i = kFirstPair; i + 1 < c.size(); i += 2) {
    if (c[i] == 0) continue;
    sum += c[i] * x / (x - PoleSquare(formula.kind, c[i + 1]));
  }
  return std::sqrt(sum);
}

std::vector<double> FormulaPoles(const DispersionFormula& formula) {
  std::vector<double> poles;
  const auto& c = formula.c;
  const auto add = [&poles](double square) {
    if (square >= 0) poles.push_back(std::sqrt(square));
  };
  if (formula.kind == FormulaKind::Polynomial) {
    if (c[1] != 0) add(std::pow(c[3], c[4]));
    if (c[5] != 0) add(std::pow(c[7], c[8]));
    return poles;
  }
  for (std::size_t i = kFirstPair; i + 1 < c.size(); i += 2) {
    if (c[i] != 0) add(PoleSquare(formula.kind, c[i + 1]));
  }
  return poles;
}

}  // namespace korvalin::physics
