// The short laser pulses window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/short_pulse_window.hpp"
#include "physics/short_pulse_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>A Fourier-limited pulse and what a glass plate does to it: for reading an autocorrelator, for checking
whether a spectrum supports a duration, and for the stretching of a femtosecond pulse in a lens, a window or
a crystal.</p>
<ul>
<li>pulse: time-bandwidth product K = &tau;&middot;&Delta;&nu;, &tau; the FWHM duration, &Delta;&nu; the FWHM of
the spectrum; K = 2 ln 2/&pi; = 0.4413 for a gaussian and 0.3148 for a sech<sup>2</sup> pulse (the window opens with 0.441
until a shape is chosen); spectral width as
a wavelength &Delta;&lambda; = &lambda;<sup>2</sup>&Delta;&nu;/c<sub>0</sub>; intensity autocorrelation width
&tau;/0.7071 (gaussian, &radic;2) and &tau;/0.6482 (sech<sup>2</sup>, 1.5427);</li>
<li>glass of thickness L: index n(&lambda;), group velocity v<sub>g</sub> = c<sub>0</sub>/(n &minus; &lambda;
dn/d&lambda;), group velocity dispersion GVD = &lambda;<sup>3</sup>/(2&pi;c<sub>0</sub><sup>2</sup>)
d<sup>2</sup>n/d&lambda;<sup>2</sup>, optical path n L, group delay GD = L/v<sub>g</sub> and group delay
dispersion GDD = GVD&middot;L;</li>
<li>chirped pulse behind the plate: &tau;<sub>out</sub> = &tau;&radic;(1 + (4 ln 2)<sup>2</sup>
GDD<sup>2</sup>/&tau;<sup>4</sup>) for a gaussian, the same with the factor 2.04985<sup>2</sup> in place of (4
ln 2)<sup>2</sup> for sech<sup>2</sup>, and its autocorrelation width and time-bandwidth product.</li>
</ul>
<p>Conventions: &lambda; is the vacuum wavelength; all widths are FWHM; GVD and GDD are positive for normal
dispersion, the case of every glass in the visible and near infrared. The optical path takes any value: one of
0 or below sets a thickness of 0 or below, which GD, GDD and the chirp follow, while the thickness field keeps
showing the last plate. Assumptions: the pulse enters
Fourier-limited (unchirped); only the second order of the dispersion acts, so the chirped duration is an
estimate from the GDD that fails where third-order dispersion matters (very short pulses, long glass, near
the zero of the dispersion); the chirp of the sech<sup>2</sup> pulse has no closed form, and its factor is an
approximation; no nonlinear effects. The sech<sup>2</sup> estimate can be far from the exact duration: a 12 fs
sech<sup>2</sup> pulse after 180.81 fs<sup>2</sup> comes out at 38.91 fs, where the estimate says 33.1 fs (and
after 215.59 fs<sup>2</sup> at 44.09 fs against 38.7 fs), some 15 % short. The window <b>dispersion budget</b>
propagates the pulse exactly, with every order of the dispersion, through any chain of glasses, mirrors and
compressors.</p>
<p>Sources: the shape factors are computed from the pulse shapes (2 ln 2/&pi; and
(2 acosh &radic;2)<sup>2</sup>/&pi;<sup>2</sup>, the sech<sup>2</sup> autocorrelation ratio numerically); the
glasses' Sellmeier formulas are those of the refraction window (Schott catalogue, Malitson 1965 for fused
silica) and the library's as named in "Materials and your own glasses"; air follows Edl&eacute;n (1953). The derivatives of n come from a Chebyshev fit of 40 terms over
&lambda; &plusmn; 50 nm, so the glass has a dispersion only from 50 nm above the ultraviolet pole of its formula;
the window refuses a wavelength closer to it, or one at which the formula gives an index below 1. The group velocity uses the group index n &minus; &lambda;
dn/d&lambda;, not the phase index, and the chirped duration is computed as a hypotenuse, so neither a
femtosecond duration nor a large GDD underflows or overflows.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kCentralWavelength, "&lambda;", "800", "nm"},
    ExampleInput{kPulseDuration, "&tau;", "20", "fs"},
    ExampleInput{kThickness, "L (BK7)", "0.5", "cm"},
};
constexpr std::array kResults = {
    ExampleResult{kSpectralWidthField, "&Delta;&lambda;", "47.072565", "nm"},
    ExampleResult{kGroupDelayDispersion, "GDD", "223.25897", "fs^2"},
    ExampleResult{kChirpedDuration, "&tau;<sub>out</sub>", "36.85", "fs"},
};

}  // namespace

constinit const fields::HelpSection TPulseWidthForm::kHelp{
    .heading = "Short laser pulses",
    .topic = "short pulses",
    .summary =
        "a Fourier limited pulse (shape, time-bandwidth product, wavelength, spectral width, duration, autocorrelation "
        "width), a glass plate (index, group velocity and its dispersion, optical path, group delay and group delay "
        "dispersion) and the estimated duration of the chirped pulse behind it",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
