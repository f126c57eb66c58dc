// The decibel conversion window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/decibel_window.hpp"
#include "physics/decibel_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>Converts between a power, its ratio to a reference power and its level in dB, and the rms voltage the
power gives across a termination resistance: for attenuators and amplifiers, detector signals and the levels
of RF and video equipment.</p>
<ul>
<li>power ratio P/P<sub>ref</sub> and power level L<sub>P</sub> = 10&middot;log<sub>10</sub>(P/P<sub>ref</sub>)
dB;</li>
<li>rms voltage U = &radic;(P&middot;R) across the termination R, voltage ratio U/U<sub>ref</sub> and voltage
level L<sub>U</sub> = 20&middot;log<sub>10</sub>(U/U<sub>ref</sub>) dB.</li>
</ul>
<p>Every quantity derives from the power; typing a level, a ratio or a voltage sets the power. The absolute
scales of the levels' unit lists fix the reference: dBW (1 W), dBm (1 mW), dBK (1 kW), dBf (1 fW); dBV (1 V), dBmV (1 mV into 75
&Omega;, the video scale) and dBv (0.775 V into 600 &Omega;, the telephone scale, whose 0 dBv is 1 mW). Choosing
dBmV or dBv also sets the termination. The voltages are rms values of a sine or any signal of that power; the
load is a pure resistance.</p>
<p>Korvalin takes a level whose power would overflow or underflow a double through the logarithms, and
refuses only a power no number holds. The voltage level is shown to 10<sup>-5</sup> dB.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kInputPower, "P", "0.5", "W"},
};
constexpr std::array kResults = {
    ExampleResult{kPowerLevel, "L<sub>P</sub>", "-3.0103", "dB"},
    ExampleResult{kRmsVoltage, "U", "5", "V"},
};

}  // namespace

constinit const fields::HelpSection TDecibelForm::kHelp{
    .heading = "Decibel conversion",
    .topic = "decibels",
    .summary =
        "power, power ratio and level in dB; rms voltage, voltage ratio and level, linked by the termination "
        "resistance; the absolute scales dBW, dBm, dBK, dBf, dBV, dBmV and dBv",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
