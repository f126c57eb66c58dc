// The spectral unit conversion window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/spectral_window.hpp"
#include "physics/spectral_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
<p>Converts a spectral position and a spectral width between the units labs quote them in: reading a
spectrometer in nm, a wavemeter in THz or cm<sup>-1</sup>, a photon energy in eV, the linewidth of a laser as a
coherence length or the width of a transition as a lifetime.</p>
<ul>
<li>position: frequency &nu;, wavelength &lambda; = c/&nu;, wavenumber k = &nu;/c<sub>0</sub>, photon energy
E = h&nu;;</li>
<li>width: frequency difference &Delta;&nu;, wavenumber difference &Delta;k = &Delta;&nu;/c<sub>0</sub>, energy
difference &Delta;E = h&Delta;&nu;, beat period 1/&Delta;&nu;, coherence length l = c<sub>0</sub>/&Delta;&nu; =
1/&Delta;k and lifetime &tau; = 1/(2&pi;&Delta;&nu;), the lifetime of a state whose lorentzian line has the
FWHM &Delta;&nu;;</li>
<li>wavelength difference: the wavelength at &nu; + &Delta;&nu;/2 minus the one at &nu; &minus; &Delta;&nu;/2,
&Delta;&lambda; = &minus;c&Delta;&nu; / ((&nu; + &Delta;&nu;/2)(&nu; &minus; &Delta;&nu;/2)). A positive frequency
difference is a negative wavelength difference. For a narrow line this is the familiar &Delta;&lambda; =
&lambda;<sup>2</sup>&Delta;&nu;/c; for a broad one it is exact, where the approximation is not.</li>
</ul>
<p>Conventions: the wavelengths are those in the medium chosen in the menu <b>index of refraction</b>, c =
c<sub>0</sub>/n; the wavenumbers, the coherence length and the energies are vacuum quantities and do not follow
the medium. The widths are full widths (FWHM where a line shape is meant). The width is held as a frequency
difference: changing the position keeps &Delta;&nu; and recalculates &Delta;&lambda;. The region name and the
colour swatch belong to the vacuum wavelength; the beat period, the coherence length and the lifetime carry
the sign of &Delta;&nu;; the colour is an approximation for the screen, not a
colorimetric value. With air chosen, its index follows the wavelength; in the far ultraviolet between the
poles of the air formula, where it gives no index of at least 1, the index keeps its last value. A user
defined index below 1 is refused.</p>
<p>Sources: c<sub>0</sub> = 299792458 m/s exactly and h = 4.135667662&middot;10<sup>-15</sup> eV&middot;s
(CODATA 2014); the index of air after the formula for standard air of B. Edl&eacute;n (1953). Korvalin computes
the wavelength difference and its inverse in forms in which no two nearly equal numbers are subtracted, so a
linewidth of 10<sup>-8</sup> of the wavelength keeps its digits.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kWavelength, "&lambda;", "800", "nm"},
    ExampleInput{kWavelengthDifference, "&Delta;&lambda;", "10", "nm"},
};
constexpr std::array kResults = {
    ExampleResult{kPhotonEnergy, "E", "1.5498025", "eV"},
    ExampleResult{kFrequencyDifference, "&Delta;&nu;", "-4684.0742", "GHz"},
    ExampleResult{kCoherenceLength, "l", "-0.0640025", "mm"},
};

}  // namespace

constinit const fields::HelpSection TConversionForm::kHelp{
    .heading = "Spectral unit conversion",
    .topic = "spectral units",
    .summary =
        "a spectral position as wavelength, frequency, wavenumber and photon energy; a spectral width or shift as "
        "wavelength, frequency, wavenumber and energy difference, beat period, coherence length and lifetime; with the "
        "colour and the name of the spectral region",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
