// The focussing of a gaussian beam window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/focussing_window.hpp"
#include "physics/focussing_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;
using fields::ExampleText;

constexpr std::string_view kBody = R"(
<p>The smallest spot a lens makes of a collimated gaussian beam: for choosing an objective for a microscope,
a laser scanner or an optical trap, and for the beam size that fills its pupil.</p>
<ul>
<li>lens: numerical aperture NA = n D/(2f) and f-number f# = f/(n D), D the pupil diameter, f the focal length,
n the index of the immersion medium (menu <b>immersion</b>);</li>
<li>beam at the lens: 1/e<sup>2</sup> diameter d = &radic;(2/ln 2)&middot;FWHM = 1.698644&middot;FWHM;
intensity at the rim of the pupil I(D/2)/I(0) = exp(&minus;4 ln 2 (D/2)<sup>2</sup>/FWHM<sup>2</sup>);
truncation losses, the power outside the pupil, exp(&minus;2 (D/d)<sup>2</sup>);</li>
<li>spot: FWHM = k &lambda;/NA and 1/e<sup>2</sup> diameter = k<sub>e</sub> &lambda;/NA, &lambda; the vacuum
wavelength, k the k-factor the window shows.</li>
</ul>
<p>The k-factor comes from one of two regimes, named under the spot fields:</p>
<ul>
<li><b>pure gaussian regime</b>: the beam is well inside the pupil and focusses as an untruncated gaussian,
with k<sub>e</sub> = (2/&pi;) D/d, the waist 2w<sub>0</sub> = 4&lambda;f/(&pi; d) of gaussian optics, and k =
k<sub>e</sub>/1.698644. It is 0 where the beam is wider than twice the focal length;</li>
<li><b>truncated gaussian regime</b>: the pupil cuts the beam and diffraction at its edge widens the spot
towards the Airy disc of a uniformly filled pupil (k = 0.51 for the FWHM). The k-factors are fits in T = d/D of
the form k = &frac12;(a/|T &minus; p|<sup>b</sup> + c &minus; a&prime;/|T &minus; p|<sup>b&prime;</sup>), with p =
0.2161 (FWHM) and 0.2816 (1/e<sup>2</sup>); they are empirical fits and hold only for T above p.</li>
</ul>
<p>Korvalin uses the truncated regime where both of its k-factors exceed the pure estimate, and the pure one
otherwise: the larger spot is the truer one. Assumptions: an aberration-free lens focussing a collimated
TEM<sub>00</sub> beam centred on the pupil; NA = n D/(2f) is the paraxial form, so an NA above about 0.5 (and the
spot calculated from it) is only an estimate, and polarisation effects of a high NA are not included.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kPupilDiameter, "D", "10", "mm"},
    ExampleInput{kFocalLength, "f", "20", "mm"},
    ExampleInput{kFocusWavelength, "&lambda;", "1064", "nm"},
    ExampleInput{kBeamFwhm, "FWHM", "2", "mm"},
};
constexpr std::array kResults = {
    ExampleResult{kNumericalAperture, "NA", "0.25", ""},
    ExampleResult{kKFactor, "k", "1.1032", ""},
    ExampleResult{kSpotE2Diameter, "spot 1/e<sup>2</sup> diameter", "7975", "nm"},
};
constexpr std::array kTexts = {ExampleText{"regime", "(pure gaussian regime)"}};

}  // namespace

constinit const fields::HelpSection TFocussingForm::kHelp{
    .heading = "Focussing a gaussian beam",
    .topic = "focussing of laser beams",
    .summary =
        "the lens (numerical aperture, f-number, pupil diameter, focal length), the beam at the lens (wavelength, FWHM "
        "and 1/e<sup>2</sup> diameter, intensity at the rim of the pupil) and the diffraction limited spot (k-factor, "
        "FWHM and 1/e<sup>2</sup> diameter, truncation losses)",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
    .texts = kTexts,
};

}  // namespace korvalin::optics
