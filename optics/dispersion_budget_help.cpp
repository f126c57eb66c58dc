// The dispersion budget window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/dispersion_budget_window.hpp"
#include "physics/budget_form_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>The way of a femtosecond pulse from the laser to the experiment: the glasses, crystals and mirrors it passes
and the prism or grating compressor that undoes them, with the dispersion of each element and in total, the
compressor's setting for zero GDD, and the pulse that comes out, computed exactly.</p>
<ul>
<li>the entering pulse: centre wavelength &lambda;<sub>0</sub> in vacuum, the FWHM &tau; of the transform-limited
pulse and its spectral FWHM &Delta;&lambda; = &lambda;<sub>0</sub><sup>2</sup>K/(c<sub>0</sub>&tau;), K = 0.4413
(gaussian) or 0.3148 (sech<sup>2</sup>), and an initial GDD for a chirped input;</li>
<li>each element adds a spectral phase &phi;(&omega;); its group delay GD = d&phi;/d&omega;, GDD =
d<sup>2</sup>&phi;/d&omega;<sup>2</sup>, TOD and FOD (third and fourth derivatives) at &omega;<sub>0</sub> are
shown for the element and summed for all that are switched on;</li>
<li>glass or crystal of thickness L (times the passes): &phi; = n(&omega;)&omega;L/c<sub>0</sub>, from the index
formula itself;</li>
<li>mirrors: the bounces times the GDD and TOD given per bounce;</li>
<li>grating pair (E. B. Treacy 1969) of d = 1/(lines per mm), incidence &gamma;, perpendicular separation G of
the faces: the first order leaves at sin &theta; = &lambda;/d &minus; sin &gamma;, &phi; = (&omega;/c<sub>0</sub>)G
(cos &theta; + cos &gamma;), so that GDD = &minus;&lambda;<sup>3</sup>G/(2&pi;c<sub>0</sub><sup>2</sup>d<sup>2</sup>
cos<sup>3</sup>&theta;) and TOD = &minus;(3&lambda;/(2&pi;c<sub>0</sub>))GDD(1 + (&lambda;/d) sin &gamma; &minus;
sin<sup>2</sup>&gamma;)/cos<sup>2</sup>&theta;; a double pass doubles all;</li>
<li>prism pair (R. L. Fork, O. E. Martinez and J. P. Gordon 1984): two equal prisms of the material, apex angle
&alpha; (0: cut for Brewster's angle at &lambda;<sub>0</sub>, &alpha; = &pi; &minus; 2 atan n), the first passed
at minimum deviation at &lambda;<sub>0</sub>, the second turned by 180&deg; with its faces parallel to the first's,
their apexes the separation l apart along the centre ray, and the insertion the glass path of &lambda;<sub>0</sub>
through both. The phase is &omega;/c<sub>0</sub> times the optical path of the ray traced through the four
surfaces by Snell's law, from the entrance point to the plane across the outgoing beam;</li>
<li>a fixed element: &phi; = GDD&middot;&Delta;&omega;<sup>2</sup>/2 + TOD&middot;&Delta;&omega;<sup>3</sup>/6 +
FOD&middot;&Delta;&omega;<sup>4</sup>/24.</li>
</ul>
<p>The pulse that comes out: the transform-limited spectrum of the shape (gaussian, or sech<sup>2</sup>, whose
spectrum is sech<sup>2</sup> too) with the initial GDD, times exp(i&phi;(&omega;)) of all elements, each phase
computed whole, not as a series; one radix-2 transform to time, on a grid of 32 samples per transform-limited
FWHM that spans the group delays of the spectrum twice, so the FWHM (between the outermost half-maximum
crossings) is right to better than 0.1 %. The peak power ratio is the output's peak over the input's (the same
energy), the time-bandwidth product the output FWHM times &Delta;&nu;. <b>solve</b> on a grating or prism pair
(the driver's solve K, or solve K insertion for a prism pair's insertion) sets its separation so that the total
GDD, the initial GDD included, is zero, and leaves the TOD and the duration it reaches; Ctrl+Z takes the last
solve back.</p>
<p>Conventions: positive GDD is normal dispersion (the red part of the spectrum ahead); a compressor's GDD is
negative. Group delays of the pairs are those between their entrance and the plane across the outgoing beam.
Assumptions: linear propagation, collimated beams, no spatial chirp, and for a single pass through a pair the
spectral phase only, not the lateral walk of the colours.</p>
<p>Sources: the materials as in "Materials and your own glasses" (Schott catalogue for BK7, I. H. Malitson 1965
for fused silica); E. B. Treacy, IEEE J. Quantum Electron. 5, 454 (1969); R. L. Fork, O. E. Martinez and J. P.
Gordon, Opt. Lett. 9, 150 (1984).</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kBudgetChirp, "initial GDD", "446.51795", "fs^2"},
};
constexpr std::array kResults = {
    ExampleResult{kInputFwhm, "input FWHM", "124.205", "fs"},
    ExampleResult{kOutputFwhm, "output FWHM", "124.205", "fs"},
};

}  // namespace

constinit const fields::HelpSection TDispersionBudgetForm::kHelp{
    .heading = "Dispersion budget",
    .topic = "the dispersion budget of a pulse",
    .summary =
        "a pulse through a list of glasses, mirrors, grating and prism compressors and fixed elements: the GD, GDD, "
        "TOD and FOD of each element and of all, the compressor's separation for zero GDD, and the pulse that comes "
        "out, propagated exactly",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
