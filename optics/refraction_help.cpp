// The refraction at plane surface window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/refraction_window.hpp"
#include "physics/refraction_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>A ray crossing the plane surface between vacuum and a glass: the angles on both sides, the Brewster angle
and the Fresnel reflectivities and transmissions. For windows and prisms at Brewster's angle, for the losses
of an uncoated surface and for total internal reflection.</p>
<ul>
<li>index: typed, or n(&lambda;) of the glass chosen in the list at the vacuum wavelength &lambda;; typing an
index finds the wavelength at which the glass has it (between 300 nm and 3000 nm, or in a material's range);
an index the glass reaches nowhere there shows the nearer end, and the status line says so ("n = 1.6 lies
outside what BK7 reaches from 0.3 to 3 &micro;m");</li>
<li>Snell's law sin &alpha; = n sin &beta;, &alpha; the angle in vacuum, &beta; the angle in the glass, both
to the surface normal;</li>
<li>Brewster angle &alpha;<sub>B</sub> = arctan n;</li>
<li>reflectivities for light arriving from vacuum at &alpha;: R<sub>s</sub> = ((cos &alpha; &minus; n cos
&beta;)/(cos &alpha; + n cos &beta;))<sup>2</sup>, R<sub>p</sub> = ((n cos &alpha; &minus; cos &beta;)/(n cos
&alpha; + cos &beta;))<sup>2</sup>;</li>
<li>transmissions for light arriving from inside the glass at &beta;: T = 1 &minus; R of that crossing, 0
beyond the critical angle sin &beta; = 1/n, where a panel over the transmissions reports total internal
reflection.</li>
</ul>
<p>Conventions: angles are half angles to the normal, in degrees by default; p is polarised in the plane of
incidence, s perpendicular to it; R and T are fractions of the power. Assumptions: a plane, clean, uncoated
surface, a non-absorbing glass and a vacuum outside (air changes the angles by about 3&middot;10<sup>-4</sup>
of their sines). An index below 1 is refused.</p>
<p>Sources: the glasses' indices from their Sellmeier formulas n<sup>2</sup> = 1 + &Sigma; B<sub>i</sub>
&lambda;<sup>2</sup>/(&lambda;<sup>2</sup> &minus; C<sub>i</sub>), with the coefficients of the Schott
catalogue for BK7, F2, SF10 and SF11 and of I. H. Malitson (1965) for fused silica; the library's materials
and your own glasses with the formulas, sources and ranges named in "Materials and your own glasses". A formula
holds in the glass's transparent range; below its ultraviolet pole Korvalin gives the glass no index and keeps the
previous wavelength. The Fresnel formulas are evaluated in forms without the difference of nearly equal
numbers (1 &minus; R as 4 n cos &alpha; cos &beta;/(n cos &alpha; + cos &beta;)<sup>2</sup> and its s
counterpart), so reflectivities near grazing incidence or near Brewster's angle keep their digits.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kRefractionWavelength, "&lambda;", "587.6", "nm"},
    ExampleInput{kVacuumAngle, "&alpha;", "45", "°"},
};
constexpr std::array kResults = {
    ExampleResult{kRefractiveIndex, "n(BK7)", "1.5167984", ""},
    ExampleResult{kGlassAngle, "&beta;", "27.787", "°"},
    ExampleResult{kReflectionS, "R<sub>s</sub>", "9.598", "%"},
    ExampleResult{kBrewsterAngle, "&alpha;<sub>B</sub>", "56.604", "°"},
};

}  // namespace

constinit const fields::HelpSection TRefractionForm::kHelp{
    .heading = "Refraction at a plane surface",
    .topic = "refraction",
    .summary =
        "the index of a glass, typed or calculated from the wavelength (BK7, fused silica, F2, SF10, SF11 and the "
        "materials library), the Brewster angle, the angles of a ray on both sides of the surface, total internal "
        "reflection, and the Fresnel reflectivity and transmission for p and s polarisation",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
