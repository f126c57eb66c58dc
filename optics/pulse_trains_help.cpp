// The pulse trains window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/pulse_trains_window.hpp"
#include "physics/pulse_train_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>A train of equal laser pulses: from the average power a power meter reads and the repetition rate, the
energy and the peak power of each pulse, and back; for damage thresholds, nonlinear optics and the choice of
attenuators.</p>
<ul>
<li>pulse energy E = f<sub>s</sub> P<sub>peak</sub> &tau;, &tau; the FWHM duration and f<sub>s</sub> the shape
factor, the energy over peak power times FWHM: &radic;(&pi;/(4 ln 2)) = 1.0645 for a gaussian, 1/ln(1 + &radic;2)
= 1.1346 for sech<sup>2</sup>, 1 for a rectangular pulse;</li>
<li>period T = 1/f<sub>rep</sub>, duty cycle &tau; f<sub>rep</sub> = &tau;/T and average power P<sub>avg</sub> =
E f<sub>rep</sub>.</li>
</ul>
<p>Conventions: durations are FWHM of the intensity; the duty cycle uses the FWHM, not the width of an equal
rectangle. The status line warns when neighbouring pulses overlap: when a pulse, half a period from its peak,
still has more than 1 % of its peak power, the level at which its neighbour's flank meets it. Assumptions:
identical pulses, equally spaced, no background between them (amplified spontaneous emission or a cw pedestal
would make the peak power smaller than the window says).</p>
<p>Sources: the shape factors are integrals of the pulse shapes exp(&minus;4 ln 2 t<sup>2</sup>/&tau;<sup>2</sup>)
and sech<sup>2</sup>(1.7627 t/&tau;), computed exactly in the program.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kTrainPulseDuration, "&tau;", "100", "fs"},
    ExampleInput{kRepetitionRate, "f<sub>rep</sub>", "80", "MHz"},
    ExampleInput{kAveragePower, "P<sub>avg</sub>", "50", "mW"},
};
constexpr std::array kResults = {
    ExampleResult{kPulseEnergy, "E", "625", "pJ"},
    ExampleResult{kPeakPower, "P<sub>peak</sub>", "5871", "W"},
};

}  // namespace

constinit const fields::HelpSection TPulstrainsForm::kHelp{
    .heading = "Pulse trains",
    .topic = "pulse trains",
    .summary =
        "a single pulse (shape, duration, peak power, energy) and a train of such pulses (repetition rate, period, "
        "duty cycle, average power), with a warning when neighbouring pulses overlap",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
