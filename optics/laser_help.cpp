// The laser window's section of the help: what it calculates, by which formulas, under which
// conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/laser_window.hpp"
#include "physics/laser_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>One laser set once: its wavelength, its pulses and power, and the focus of its beam behind a lens, with the
two numbers a lab needs most, the peak intensity and the peak fluence at the focus, the photons it sends, and how
far the focus stays below an optic's damage threshold. Every field can be typed; the others follow.</p>
<ul>
<li>pulse energy E = P<sub>avg</sub>/f<sub>rep</sub> and peak power P<sub>peak</sub> = E/(f<sub>s</sub> &tau;),
f<sub>s</sub> the shape factor of the pulse-trains window (1.0645 gaussian, 1.1346 sech<sup>2</sup>, 1
rectangular); a continuous wave has no pulses, and its peak power is its average power;</li>
<li>waist radius at the focus w<sub>0</sub> = M<sup>2</sup> &lambda; f/(&pi; w), w the beam radius at the lens
(both 1/e<sup>2</sup> of the intensity), and Rayleigh range z<sub>R</sub> = &pi; w<sub>0</sub><sup>2</sup>/(M<sup>2</sup>
&lambda;) (A. E. Siegman 1986);</li>
<li>at the centre of the focus: peak intensity 2 P<sub>peak</sub>/(&pi; w<sub>0</sub><sup>2</sup>), peak fluence
2 E/(&pi; w<sub>0</sub><sup>2</sup>), average intensity 2 P<sub>avg</sub>/(&pi; w<sub>0</sub><sup>2</sup>);
photons per pulse E &lambda;/(h c<sub>0</sub>) and per second P<sub>avg</sub> &lambda;/(h c<sub>0</sub>);</li>
<li>margin = F<sub>th</sub> &radic;(&tau;/&tau;<sub>th</sub>)/F<sub>peak</sub>: the threshold fluence
F<sub>th</sub> quoted at the pulse duration &tau;<sub>th</sub>, scaled to this pulse, over the peak fluence.
Below 1 the status line warns that the focus lies above the threshold.</li>
</ul>
<p>Conventions: durations are FWHM of the intensity. A typed energy, peak power, intensity, fluence or photon
number sets the average power; a typed repetition rate keeps the average power, so the energy follows; a typed
waist or Rayleigh range sets the beam radius at the lens. Another pulse shape keeps the average power, rate and
duration. Assumptions: the focus formula holds where the waist is small beside the beam at the lens (a focus far
from the lens, not a tight one near the diffraction limit of its aperture); the beam is a gaussian with M<sup>2</sup>
times its divergence. The &radic;&tau; law holds for thermal damage, between about 10 ps and 100 ns (B. C. Stuart,
M. D. Feit, S. Herman, A. M. Rubenchik, B. W. Shore and M. D. Perry 1996): outside that range, for this pulse or
the threshold's, the margin shows nothing and the status line says why.</p>
<p>Following the laser: the spectral, short-pulse, pulse-train, focussing, gaussian beam, dispersion-budget and
phase-matching windows have an item "follow the laser" in their menu bar, off at the start. While it is on, the window takes
the laser's quantities it has (the wavelength, as the spectral window's frequency c<sub>0</sub>/&lambda; and as
the phase-matching window's first wave; the pulse duration;
the repetition rate and average power; the beam's 1/e<sup>2</sup> diameter 2w; M<sup>2</sup>; the focal length),
at once and whenever the laser changes, and a value typed into the window changes the laser and every other
window that follows it. Those fields are in italics and their tool tips say so; the status line says "follows
the laser". A value one side refuses (outside the window's range, or pulses of a continuous wave) leaves that
side as it was, and its status line says so. The pulse-train window takes the laser's pulse shape too, and
gives it its own; so do the short-pulse and dispersion-budget windows for gaussian and sech<sup>2</sup> pulses,
and keep their own shape for a rectangular one.</p>
<p>Sources: Planck's constant h = 6.62607015&times;10<sup>-34</sup> J s, exact in the SI of 2019 (CODATA 2018).</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kLaserPulseDuration, "&tau;", "1e4", "fs"},
    ExampleInput{kLaserAveragePower, "P<sub>avg</sub>", "1", "W"},
};
constexpr std::array kResults = {
    ExampleResult{kLaserPulseEnergy, "E", "12.5", "nJ"},
    ExampleResult{kLaserPeakFluence, "F<sub>peak</sub>", "0.0049087", "J/cm²"},
    ExampleResult{kLaserDamageMargin, "margin", "64.42", ""},
};

}  // namespace

constinit const fields::HelpSection TLaserForm::kHelp{
    .heading = "Laser",
    .topic = "the intensity and fluence of a laser at its focus",
    .summary =
        "one laser's pulses and power (wavelength, shape, duration, repetition rate, energy, peak and average "
        "power) and its focus behind a lens (beam diameter, M<sup>2</sup>, focal length, waist, Rayleigh range): "
        "peak and average intensity, peak fluence, photons per pulse and per second, and the margin to an optic's "
        "damage threshold; the other windows may follow it",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
