// The gaussian beam propagation window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/gaussian_beam_window.hpp"
#include "physics/gaussian_beam_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>The window takes a beam of vacuum wavelength &lambda;<sub>0</sub>, beam quality M<sup>2</sup> (1 for an
ideal TEM<sub>00</sub> beam, never less) and waist radius w<sub>0</sub>, the radius at which the intensity has
fallen to 1/e<sup>2</sup>, in a medium of index n from its menu. Then</p>
<ul>
<li>Rayleigh range z<sub>R</sub> = &pi; n w<sub>0</sub><sup>2</sup> / (M<sup>2</sup> &lambda;<sub>0</sub>),
divergence (half angle in the far field) &theta; = M<sup>2</sup> &lambda;<sub>0</sub> / (&pi; n
w<sub>0</sub>), beam parameter product w<sub>0</sub>&middot;&theta; = M<sup>2</sup> &lambda;<sub>0</sub> /
(&pi; n);</li>
<li>at a distance z from the waist: beam radius w(z) = w<sub>0</sub> &radic;(1 + (z/z<sub>R</sub>)<sup>2</sup>),
wavefront radius R(z) = z (1 + (z<sub>R</sub>/z)<sup>2</sup>), Gouy phase arctan(z/z<sub>R</sub>) and
on-axis intensity I(z)/I(0) = (w<sub>0</sub>/w(z))<sup>2</sup>;</li>
<li>behind a thin lens of focal length f at the distance s from the waist: with m = 1 / &radic;((1 &minus;
s/f)<sup>2</sup> + (z<sub>R</sub>/f)<sup>2</sup>) the new waist radius is w<sub>0</sub>&prime; =
m w<sub>0</sub>, its distance behind the lens s&prime; = f + (s &minus; f) f<sup>2</sup> / ((s &minus;
f)<sup>2</sup> + z<sub>R</sub><sup>2</sup>), its Rayleigh range z<sub>R</sub>&prime; = m<sup>2</sup>
z<sub>R</sub> and its divergence &theta;&prime; = &theta; / m.</li>
</ul>
<p>Signs: z is negative before the waist, where the wavefront radius is negative too (a converging beam); at
z = 0 the wavefront is plane and its radius shows &infin;. s is positive when the waist lies before the lens,
f negative for a diverging lens, and a negative s&prime; is a virtual waist before the lens. Entering
w<sub>0</sub> or 2w<sub>0</sub>, z<sub>R</sub> or &theta; sets the waist and keeps M<sup>2</sup>; entering
w<sub>0</sub>&middot;&theta; sets M<sup>2</sup> and keeps the waist (a product a rounding below the diffraction
limit is taken as M<sup>2</sup> = 1). A wavelength, waist, Rayleigh range or divergence that is not positive,
M<sup>2</sup> below 1 and a focal length of 0 are refused, as is a distance so close to the waist that its
wavefront radius no number holds. The plot shows the beam around its waist (&plusmn;w(z) over about
&plusmn;3 z<sub>R</sub>, with the waist, &plusmn;z<sub>R</sub> and z marked) and after the lens (from the lens
to beyond the new waist, with the new waist and &plusmn;z<sub>R</sub>&prime; marked).</p>
<p>Assumptions: paraxial propagation of a beam whose profile is gaussian (or, with M<sup>2</sup> &gt; 1, an
embedded gaussian of M times the radius, after the beam quality factor of A. E. Siegman, 1990), an aberration-free thin
lens and a homogeneous medium; the waist radius and the divergence are 1/e<sup>2</sup> radii and half angles.
The propagation formulas are those of H. Kogelnik and T. Li (1966); the lens formula for the new waist is
that of S. A. Self (1983). Near a lens so strong that the new waist is
comparable to the wavelength the paraxial results no longer hold.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kGaussWavelength, "&lambda;<sub>0</sub>", "1064", "nm"},
    ExampleInput{kGaussWaistRadius, "w<sub>0</sub>", "1", "mm"},
    ExampleInput{kGaussDistance, "z", "1000", "mm"},
};
constexpr std::array kResults = {
    ExampleResult{kGaussRayleighRange, "z<sub>R</sub>", "2952.62", "mm"},
    ExampleResult{kGaussDivergence, "&theta;", "0.338682", "mrad"},
    ExampleResult{kGaussBeamRadius, "w(z)", "1.0558", "mm"},
};

}  // namespace

constinit const fields::HelpSection TGaussianBeamForm::kHelp{
    .heading = "Gaussian beam propagation",
    .topic = "the propagation of gaussian beams",
    .summary =
        "a beam of given waist and beam quality M<sup>2</sup> (wavelength, waist radius and diameter, Rayleigh range, "
        "divergence, beam parameter product), the beam at a distance from its waist (beam radius, wavefront radius, "
        "Gouy phase, on-axis intensity) and the new waist a thin lens makes of it (its radius, distance behind the "
        "lens, Rayleigh range and divergence)",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
