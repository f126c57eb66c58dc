// The Fabry-Perot calculations window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/fabry_perot_window.hpp"
#include "physics/fabry_perot_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>The scanning Fabry-Perot interferometer of a laser lab, plano (two flat mirrors) or confocal (two curved
mirrors at the distance of their radius): its free spectral range from the mirror spacing, its finesse from
the mirrors' reflectivity, and its peak transmission from their reflectivity and losses. The three groups are
independent of each other.</p>
<ul>
<li>free spectral range of the plano FPI &Delta;&nu; = c/(2d) and of the confocal FPI c/(4d), d the mirror
spacing and c = c<sub>0</sub>/n in the medium of the menu (its air has the fixed index n = 1.000277, standard
air in the near infrared after Edl&eacute;n 1953, since the window has no wavelength); as wavenumbers 1/(2d)
and 1/(4d);</li>
<li>reflectivity finesse F = &pi;&radic;R/(1 &minus; R) for the plano FPI and half of it,
(&pi;/2)&radic;R/(1 &minus; R), for the confocal one, whose beam closes on itself only after four reflections; the
fields show the reflectivity each needs for the finesse typed;</li>
<li>peak throughput of the plano FPI T = (1 &minus; A/(1 &minus; R))<sup>2</sup>, R the reflectivity and A the
losses (absorption and scatter) of each mirror, and T/2 for the confocal FPI, whose transmission splits into
two beams; <b>calculate reflectivity</b> in a throughput field's menu finds the R that gives the throughput
typed with the present losses.</li>
</ul>
<p>Assumptions: two equal mirrors, each of reflectivity R and losses A, perfect alignment and mode matching, a
monochromatic input, so the finesse is the reflectivity finesse only (no flatness or aperture finesse); the
peak throughput follows from R + T + A = 1 at each mirror. The wavenumber ranges do not follow the medium. The formulas are those of the
textbooks; for the confocal interferometer see M. Hercher (1968).</p>
<p>Limits and clamps: R, A and the throughputs count only strictly between 0 and 1 (a confocal throughput
below 0.5). Losses cannot exceed 1 &minus; R: a reflectivity typed too high for the present losses lowers them
to 0.999999999 &minus; R, losses typed too high are set to 0.99999999 &minus; R (or 0 where R is higher). The
reflectivity for a finesse is the root below 1 of R<sup>2</sup> &minus; (2 + (&pi;/F)<sup>2</sup>)R + 1 = 0,
which Korvalin computes as 1/(1 + a<sup>2</sup>/2 + a&radic;(1 + a<sup>2</sup>/4)), a = &pi;/F (&pi;/2F
confocal): the textbook form loses every digit for a large finesse.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kMirrorSpacing, "d", "50", "mm"},
    ExampleInput{kReflectivityFinesse, "F", "300", ""},
    ExampleInput{kMirrorReflectivity, "R", "99", "%"},
    ExampleInput{kMirrorLosses, "A", "0.1", "%"},
};
constexpr std::array kResults = {
    ExampleResult{kPlanoFsrFrequency, "&Delta;&nu; (plano)", "2.9979246", "GHz"},
    ExampleResult{kPlanoReflectivity, "R for F (plano)", "98.958271", "%"},
    ExampleResult{kPlanoThroughput, "T (plano)", "81", "%"},
};

}  // namespace

constinit const fields::HelpSection TFabryPerotForm::kHelp{
    .heading = "Fabry-Perot interferometers",
    .topic = "the Fabry-Perot interferometer",
    .summary =
        "mirror spacing and free spectral range of a plano and a confocal interferometer; finesse and mirror "
        "reflectivity; peak throughput from reflectivity and mirror losses",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
