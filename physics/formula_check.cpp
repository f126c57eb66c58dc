// The check of a Sellmeier formula across its range. Between its poles n²(x), x = λ², is smooth,
// so its lowest and highest values lie at the range's ends or where its slope
//   dn²/dx = −Σ B·C / (x − C)²
// changes sign. Times Π (x − C)², which is positive, the slope's sign is that of a polynomial; its
// sign changes are found by bisection between those of its derivative, which are found the same way.
#include "physics/formula_check.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "physics/material.hpp"

namespace korvalin::physics {
namespace {

// Bisection steps at most: more than halving any span of doubles down to two neighbours takes.
constexpr int kMostBisections = 2200;

struct Term {
  double b = 0;
  double pole = 0;  // x = λ² in µm²
};

struct Sellmeier {
  double constant = 1;
  std::vector<Term> terms;

  // The same order of operations as FormulaIndex, so that a value found here is the formula's.
  [[nodiscard]] double Square(double x) const {
    double sum = constant;
    for (const Term& term : terms) sum += term.b * x / (x - term.pole);
    return sum;
  }
};

std::optional<Sellmeier> SellmeierTerms(const DispersionFormula& formula) {
  if (formula.kind == FormulaKind::Polynomial) return std::nullopt;
  Sellmeier sellmeier;
  sellmeier.constant = 1 + formula.c[0];
  for (std::size_t i = 1; i + 1 < formula.c.size(); i += 2) {
    if (formula.c[i] == 0) continue;
    const double c = formula.c[i + 1];
    sellmeier.terms.push_back({formula.c[i], formula.kind == FormulaKind::SellmeierSquared ? c * c : c});
  }
  return sellmeier;
}

// Coefficients, the lowest power first.
using Polynomial = std::vector<double>;

Polynomial Times(const Polynomial& p, const Polynomial& q) {
  Polynomial product(p.size() + q.size() - 1, 0.0);
  for (std::size_t i = 0; i < p.size(); ++i) {
    for (std::size_t j = 0; j < q.size(); ++j) product[i + j] += p[i] * q[j];
  }
  return product;
}

Polynomial Sum(Polynomial p, const Polynomial& q) {
  if (p.size() < q.size()) p.resize(q.size(), 0.0);
  for (std::size_t i = 0; i < q.size(); ++i) p[i] += q[i];
  return p;
}

Polynomial Derivative(const Polynomial& p) {
  Polynomial derivative;
  for (std::size_t i = 1; i < p.size(); ++i) derivative.push_back(static_cast<double>(i) * p[i]);
  return derivative;
}

double ValueAt(const Polynomial& p, double x) {
  double value = 0;
  for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * x + *c;
  return value;
}

// The slope's polynomial: Σ B·C · Π over the other terms (x − C')².
Polynomial SlopeNumerator(const Sellmeier& sellmeier) {
  Polynomial numerator{0.0};
  for (std::size_t i = 0; i < sellmeier.terms.size(); ++i) {
    Polynomial product{sellmeier.terms[i].b * sellmeier.terms[i].pole};
    for (std::size_t j = 0; j < sellmeier.terms.size(); ++j) {
      if (j == i) continue;
      const double pole = sellmeier.terms[j].pole;
      product = Times(product, {pole * pole, -2 * pole, 1});
    }
    numerator = Sum(std::move(numerator), product);
  }
  return numerator;
}

int Sign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

// The points inside ]from, to[ where value changes its sign, given the points (in increasing order)
// that cut the span into pieces on each of which it changes its sign once at most.
template <typename Value>
std::vector<double> SignChanges(const Value& value, const std::vector<double>& cuts, double from, double to) {
  std::vector<double> ends{from};
  ends.insert(ends.end(), cuts.begin(), cuts.end());
  ends.push_back(to);
  std::vector<double> changes;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    double low = ends[i];
    double high = ends[i + 1];
    const int lowSign = Sign(value(low));
    if (lowSign == 0) {
      if (from < low) changes.push_back(low);
      continue;
    }
    if (Sign(value(high)) != -lowSign) continue;
    for (int step = 0; step < kMostBisections; ++step) {
      const double middle = low + (high - low) / 2;
      if (!(low < middle && middle < high)) break;
      (Sign(value(middle)) == lowSign ? low : high) = middle;
    }
    changes.push_back(low + (high - low) / 2);
  }
  return changes;
}

// Where polynomial changes its sign inside ]from, to[, in increasing order.
std::vector<double> PolynomialSignChanges(const Polynomial& polynomial, double from, double to) {
  if (polynomial.size() <= 1) return {};
  const std::vector<double> cuts = PolynomialSignChanges(Derivative(polynomial), from, to);
  return SignChanges([&polynomial](double x) { return ValueAt(polynomial, x); }, cuts, from, to);
}

// Whether n² lies at 1 or above and is finite across ]from, to[ on the bounds of its terms alone:
// each is monotonic there, so n² is no lower than the sum of their lower ends nor higher than
// the sum of their higher ends. It settles the formulas of real glasses without any search.
bool BoundsSettle(const Sellmeier& sellmeier, double from, double to) {
  double low = sellmeier.constant;
  double high = sellmeier.constant;
  for (const Term& term : sellmeier.terms) {
    const double a = term.b * from / (from - term.pole);
    const double b = term.b * to / (to - term.pole);
    low += std::min(a, b);
    high += std::max(a, b);
  }
  return low >= 1 && std::isfinite(high);
}

std::optional<FormulaFault> FaultAt(const Sellmeier& sellmeier, double x) {
  const std::optional<IndexFault> fault = IndexValueFault(std::sqrt(sellmeier.Square(x)));
  if (!fault) return std::nullopt;
  return FormulaFault{*fault, std::sqrt(x)};
}

}  // namespace

std::optional<IndexFault> IndexValueFault(double n) {
  if (std::isnan(n)) return IndexFault::NotReal;
  if (std::isinf(n)) return IndexFault::Infinite;
  if (n < 1) return IndexFault::BelowOne;
  return std::nullopt;
}

std::optional<FormulaFault> FindFormulaFault(const DispersionFormula& formula, double shortest, double longest) {
  const std::optional<Sellmeier> sellmeier = SellmeierTerms(formula);
  if (!sellmeier) return std::nullopt;
  const double from = shortest * shortest;
  const double to = longest * longest;
  for (const Term& term : sellmeier->terms) {
    if (from <= term.pole && term.pole <= to) return FormulaFault{IndexFault::Pole, std::sqrt(term.pole)};
  }
  for (const double end : {from, to}) {
    if (std::optional<FormulaFault> fault = FaultAt(*sellmeier, end)) return fault;
  }
  if (BoundsSettle(*sellmeier, from, to)) return std::nullopt;
  // n² takes its extremes inside the range where its slope changes sign; the slope's sign is read
  // from the terms themselves, its polynomial's derivatives only cut the range into pieces.
  const Polynomial numerator = SlopeNumerator(*sellmeier);
  const auto slope = [&sellmeier](double x) {
    double sum = 0;
    for (const Term& term : sellmeier->terms) sum += term.b * term.pole / ((x - term.pole) * (x - term.pole));
    return -sum;
  };
  const std::vector<double> cuts = PolynomialSignChanges(Derivative(numerator), from, to);
  std::optional<FormulaFault> deepest;
  double deepestSquare = 0;
  for (const double x : SignChanges(slope, cuts, from, to)) {
    const std::optional<FormulaFault> fault = FaultAt(*sellmeier, x);
    if (!fault) continue;
    if (fault->fault == IndexFault::Infinite) return fault;
    const double square = sellmeier->Square(x);
    if (!deepest || square < deepestSquare || std::isnan(square)) {
      deepest = fault;
      deepestSquare = square;
    }
  }
  return deepest;
}

std::string FormulaFaultText(const FormulaFault& fault) {
  constexpr std::array<const char*, 4> kTexts = {"the formula has a pole at ", "no real index at ",
                                                 "the index is below 1 at ", "the index is infinite at "};
  return kTexts[static_cast<std::size_t>(fault.fault)] + MicrometreText(fault.at) + " µm";
}

}  // namespace korvalin::physics
