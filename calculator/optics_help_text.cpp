// The optics windows' sections of the help, one block each, and their worked examples.
#include "calculator/optics_help_text.hpp"

#include <array>

#include "physics/decibel_model.hpp"
#include "physics/fabry_perot_model.hpp"
#include "physics/focussing_model.hpp"
#include "physics/gaussian_beam_model.hpp"
#include "physics/laser_model.hpp"
#include "physics/phase_matching_model.hpp"
#include "physics/pulse_train_model.hpp"
#include "physics/refraction_model.hpp"
#include "physics/short_pulse_model.hpp"
#include "physics/spectral_model.hpp"

namespace korvalin::calculator {
namespace {

using namespace korvalin::physics;

// ---- spectral unit conversion ----

constexpr std::string_view kSpectralBody = R"(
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

constexpr std::array kSpectralInputs = {
    ExampleInput{kWavelength, "&lambda;", "800", "nm"},
    ExampleInput{kWavelengthDifference, "&Delta;&lambda;", "10", "nm"},
};
constexpr std::array kSpectralResults = {
    ExampleResult{kPhotonEnergy, "E", "1.5498025", "eV"},
    ExampleResult{kFrequencyDifference, "&Delta;&nu;", "-4684.0742", "GHz"},
    ExampleResult{kCoherenceLength, "l", "-0.0640025", "mm"},
};

// ---- decibel conversion ----

constexpr std::string_view kDecibelBody = R"(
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

constexpr std::array kDecibelInputs = {
    ExampleInput{kInputPower, "P", "0.5", "W"},
};
constexpr std::array kDecibelResults = {
    ExampleResult{kPowerLevel, "L<sub>P</sub>", "-3.0103", "dB"},
    ExampleResult{kRmsVoltage, "U", "5", "V"},
};

// ---- refraction at a plane surface ----

constexpr std::string_view kRefractionBody = R"(
<p>A ray crossing the plane surface between vacuum and a glass: the angles on both sides, the Brewster angle
and the Fresnel reflectivities and transmissions. For windows and prisms at Brewster's angle, for the losses
of an uncoated surface and for total internal reflection.</p>
<ul>
<li>index: typed, or n(&lambda;) of the glass chosen in the list at the vacuum wavelength &lambda;; typing an
index finds the wavelength at which the glass has it (between 300 nm and 3000 nm);</li>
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

constexpr std::array kRefractionInputs = {
    ExampleInput{kRefractionWavelength, "&lambda;", "587.6", "nm"},
    ExampleInput{kVacuumAngle, "&alpha;", "45", "°"},
};
constexpr std::array kRefractionResults = {
    ExampleResult{kRefractiveIndex, "n(BK7)", "1.5167984", ""},
    ExampleResult{kGlassAngle, "&beta;", "27.787", "°"},
    ExampleResult{kReflectionS, "R<sub>s</sub>", "9.598", "%"},
    ExampleResult{kBrewsterAngle, "&alpha;<sub>B</sub>", "56.604", "°"},
};

// ---- Fabry-Perot interferometers ----

constexpr std::string_view kFabryPerotBody = R"(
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

constexpr std::array kFabryPerotInputs = {
    ExampleInput{kMirrorSpacing, "d", "50", "mm"},
    ExampleInput{kReflectivityFinesse, "F", "300", ""},
    ExampleInput{kMirrorReflectivity, "R", "99", "%"},
    ExampleInput{kMirrorLosses, "A", "0.1", "%"},
};
constexpr std::array kFabryPerotResults = {
    ExampleResult{kPlanoFsrFrequency, "&Delta;&nu; (plano)", "2.9979246", "GHz"},
    ExampleResult{kPlanoReflectivity, "R for F (plano)", "98.958271", "%"},
    ExampleResult{kPlanoThroughput, "T (plano)", "81", "%"},
};

// ---- focussing a gaussian beam ----

constexpr std::string_view kFocussingBody = R"(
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

constexpr std::array kFocussingInputs = {
    ExampleInput{kPupilDiameter, "D", "10", "mm"},
    ExampleInput{kFocalLength, "f", "20", "mm"},
    ExampleInput{kFocusWavelength, "&lambda;", "1064", "nm"},
    ExampleInput{kBeamFwhm, "FWHM", "2", "mm"},
};
constexpr std::array kFocussingResults = {
    ExampleResult{kNumericalAperture, "NA", "0.25", ""},
    ExampleResult{kKFactor, "k", "1.1032", ""},
    ExampleResult{kSpotE2Diameter, "spot 1/e<sup>2</sup> diameter", "7975", "nm"},
};
constexpr std::array kFocussingTexts = {ExampleText{"regime", "(pure gaussian regime)"}};

// ---- short laser pulses ----

constexpr std::string_view kShortPulseBody = R"(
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
dispersion, the case of every glass in the visible and near infrared. Assumptions: the pulse enters
Fourier-limited (unchirped); only the second order of the dispersion acts, so the chirped duration is an
estimate from the GDD that fails where third-order dispersion matters (very short pulses, long glass, near
the zero of the dispersion); the chirp of the sech<sup>2</sup> pulse has no closed form, and its factor is an
approximation; no nonlinear effects.</p>
<p>Sources: the shape factors are computed from the pulse shapes (2 ln 2/&pi; and
(2 acosh &radic;2)<sup>2</sup>/&pi;<sup>2</sup>, the sech<sup>2</sup> autocorrelation ratio numerically); the
glasses' Sellmeier formulas are those of the refraction window (Schott catalogue, Malitson 1965 for fused
silica) and the library's as named in "Materials and your own glasses"; air follows Edl&eacute;n (1953). The derivatives of n come from a Chebyshev fit of 40 terms over
&lambda; &plusmn; 50 nm, so the glass has a dispersion only from 50 nm above the ultraviolet pole of its formula;
the window refuses a wavelength closer to it, or one at which the formula gives an index below 1. The group velocity uses the group index n &minus; &lambda;
dn/d&lambda;, not the phase index, and the chirped duration is computed as a hypotenuse, so neither a
femtosecond duration nor a large GDD underflows or overflows.</p>
)";

constexpr std::array kShortPulseInputs = {
    ExampleInput{kCentralWavelength, "&lambda;", "800", "nm"},
    ExampleInput{kPulseDuration, "&tau;", "20", "fs"},
    ExampleInput{kThickness, "L (BK7)", "0.5", "cm"},
};
constexpr std::array kShortPulseResults = {
    ExampleResult{kSpectralWidthField, "&Delta;&lambda;", "47.072565", "nm"},
    ExampleResult{kGroupDelayDispersion, "GDD", "223.25897", "fs^2"},
    ExampleResult{kChirpedDuration, "&tau;<sub>out</sub>", "36.85", "fs"},
};

// ---- pulse trains ----

constexpr std::string_view kPulseTrainBody = R"(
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

constexpr std::array kPulseTrainInputs = {
    ExampleInput{kTrainPulseDuration, "&tau;", "100", "fs"},
    ExampleInput{kRepetitionRate, "f<sub>rep</sub>", "80", "MHz"},
    ExampleInput{kAveragePower, "P<sub>avg</sub>", "50", "mW"},
};
constexpr std::array kPulseTrainResults = {
    ExampleResult{kPulseEnergy, "E", "625", "pJ"},
    ExampleResult{kPeakPower, "P<sub>peak</sub>", "5871", "W"},
};

// ---- gaussian beam propagation ----

constexpr std::string_view kGaussianBeamBody = R"(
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

constexpr std::array kGaussianBeamInputs = {
    ExampleInput{kGaussWavelength, "&lambda;<sub>0</sub>", "1064", "nm"},
    ExampleInput{kGaussWaistRadius, "w<sub>0</sub>", "1", "mm"},
    ExampleInput{kGaussDistance, "z", "1000", "mm"},
};
constexpr std::array kGaussianBeamResults = {
    ExampleResult{kGaussRayleighRange, "z<sub>R</sub>", "2952.62", "mm"},
    ExampleResult{kGaussDivergence, "&theta;", "0.338682", "mrad"},
    ExampleResult{kGaussBeamRadius, "w(z)", "1.0558", "mm"},
};

// In the order of the windows' table at the head of the optics part.
// ---- phase matching ----

constexpr std::string_view kPhaseMatchingBody = R"(
<p>Three-wave mixing in a nonlinear crystal: at which angle a second harmonic, a sum frequency or a difference
frequency (parametric amplification) phase-matches, how far the beams walk off, how much angle, bandwidth and
temperature the crystal accepts, its effective nonlinearity and, for a periodically poled crystal, the
poling period.</p>
<ul>
<li>waves: &omega;<sub>3</sub> = &omega;<sub>1</sub> + &omega;<sub>2</sub>, vacuum wavelengths. Second harmonic:
&lambda;<sub>3</sub> = &lambda;<sub>1</sub>/2; sum frequency: 1/&lambda;<sub>3</sub> = 1/&lambda;<sub>1</sub> +
1/&lambda;<sub>2</sub>; difference frequency: the pump &lambda;<sub>3</sub> and the signal &lambda;<sub>2</sub>
are entered, the idler 1/&lambda;<sub>1</sub> = 1/&lambda;<sub>3</sub> &minus; 1/&lambda;<sub>2</sub> follows.
The fields show the waves in the order entered.</li>
<li>phase matching: &Delta;k = k<sub>3</sub> &minus; k<sub>2</sub> &minus; k<sub>1</sub> = 2&pi;(n<sub>3</sub>/&lambda;<sub>3</sub>
&minus; n<sub>2</sub>/&lambda;<sub>2</sub> &minus; n<sub>1</sub>/&lambda;<sub>1</sub>) = 0. The type names the
polarisation of waves 1, 2 and 3: o normal to the plane of propagation, e in it. Type I: waves 1 and 2 alike
(ooe, eeo); type II: unlike (eoe, oee, eoo, oeo); type 0: all three along z, travelling along x,
quasi-phase-matched by a grating of period &Lambda; = 2&pi;/&Delta;k (first order). The e index at the angle
&alpha; from the plane's first axis is 1/n<sub>e</sub>(&alpha;)<sup>2</sup> = cos<sup>2</sup>&alpha;/n<sub>a</sub><sup>2</sup>
+ sin<sup>2</sup>&alpha;/n<sub>b</sub><sup>2</sup>: uniaxial crystals and the XZ plane n<sub>a</sub> = n<sub>o</sub>
(n<sub>x</sub>), n<sub>b</sub> = n<sub>e</sub> (n<sub>z</sub>), &alpha; = &theta; from z; the YZ plane n<sub>y</sub>,
n<sub>z</sub>; the XY plane &alpha; = &phi; from x with n<sub>a</sub> = n<sub>y</sub>, n<sub>b</sub> = n<sub>x</sub>.
The o wave has the index of the axis normal to the plane. Every angle from 0 to 90&deg; at which &Delta;k
changes sign is found (half-degree steps, then bisection); the fields show the first, the status line says
how many there are, and <b>solutions</b> lists every type that matches the same waves.</li>
<li>walk-off of an e wave: tan &rho; = (n<sub>e</sub>(&alpha;)<sup>2</sup>/2) sin 2&alpha;
(1/n<sub>b</sub><sup>2</sup> &minus; 1/n<sub>a</sub><sup>2</sup>); an o wave has none.</li>
<li>group-velocity mismatch: 1/v<sub>g3</sub> &minus; 1/v<sub>gi</sub> = (n<sub>g3</sub> &minus;
n<sub>gi</sub>)/c<sub>0</sub> with the group index n<sub>g</sub> = n &minus; &lambda; dn/d&lambda; at the match.</li>
<li>acceptance: sinc<sup>2</sup>(&Delta;kL/2) falls to 1/2 at |&Delta;k|L/2 = 1.39156. With &Delta;k expanded
to first order in the tuned angle, the first wavelength (the second wavelength held) or the temperature, the
FWHM is &delta;&middot;L = 4&middot;1.39156/|&part;&Delta;k/&part;x|, a figure independent of L; where the
first derivative vanishes (non-critical matching) the second-order term is taken, and the window shows the
FWHM of the expansion to second order on either side. Tables that print the full width where |&Delta;kL|
&le; &pi; give &pi;/2.78311 = 1.129 times more; tables that print angles outside the crystal give n times
the width inside, which the window shows.</li>
<li>d<sub>eff</sub> = |e<sub>3</sub>&middot;d:e<sub>1</sub>e<sub>2</sub>| with the crystal's contracted
tensor d<sub>im</sub> and the waves' polarisation vectors; in a uniaxial crystal at the azimuth &phi; that
gives the largest value. For point group 3m (BBO, LiNbO<sub>3</sub>) this is d<sub>31</sub> sin &theta; &minus;
d<sub>22</sub> cos &theta; sin 3&phi; for two o waves and d<sub>22</sub> cos<sup>2</sup>&theta; cos 3&phi; for two e
waves; for 42m (KDP, KD*P) d<sub>36</sub> sin &theta; sin 2&phi; and d<sub>36</sub> sin 2&theta; cos 2&phi;; for
6 (LiIO<sub>3</sub>) d<sub>31</sub> sin &theta;; for mm2 in the XY plane (KTP, type II)
d<sub>15</sub> sin<sup>2</sup>&phi; + d<sub>24</sub> cos<sup>2</sup>&phi;, and for LBO (twofold axis along y)
d<sub>32</sub> cos &phi;. Type 0 has d<sub>eff</sub> = (2/&pi;) d<sub>33</sub>.</li>
</ul>
<p>Conventions: all widths are FWHM of sinc<sup>2</sup> times the crystal length, inside the crystal; the
temperature is in kelvin and acts only for the crystals whose source gives the index as a function of it (LBO,
5 % MgO:LiNbO<sub>3</sub>); for the others the temperature and its acceptance are greyed. Without a match, or
with a wave outside the crystal's range, the status line says "no phase matching in this crystal" and every
output shows 0. The plane waves are assumed undepleted and collinear; d<sub>eff</sub> uses the polarisation
normal to the wave vector, not the walked-off field.</p>
<p>Sources of the indices: BBO G. Tamo&scaron;auskas, G. Beresnevi&#269;ius, D. Gadonas and A. Dubietis (2018),
0.188 to 5.2 &micro;m (the BBO rows of the materials library keep D. Eimerl et al. 1987); KDP F. Zernike (1964);
KD*P K. W. Kirby and L. G. DeShazer (1987); congruent LiNbO<sub>3</sub> D. E. Zelmon, D. L. Small and D. Jundt
(1997); 5 % MgO:LiNbO<sub>3</sub> O. Gayer, Z. Sacks, E. Galun and A. Arie (2008), with temperature; LiIO<sub>3</sub>
as compiled by D. N. Nikogosyan (2005); LBO K. Kato (1994), with his dn/dT from 20 &deg;C; KTP K. Kato and
E. Takaoka (2002); BiBO H. Hellwig, J. Liebertz and L. Bohat&yacute; (2000). Tensors: KDP, KD*P and BBO R. C.
Eckardt, H. Masuda, Y. X. Fan and R. L. Byer (1990); LiNbO<sub>3</sub> I. Shoji, T. Kondo, A. Kitamoto,
M. Shirane and R. Ito (1997); KTP H. Vanherzeele and J. D. Bierlein (1992); LiIO<sub>3</sub> and LBO as compiled
by D. N. Nikogosyan (2005). BiBO's measured tensor is given on its crystal-physical axes, which the optical
axes are turned against; the library holds none on the optical axes, so BiBO shows d<sub>eff</sub> = 0.</p>
)";

constexpr std::array kPhaseMatchingInputs = {
    ExampleInput{kFirstWavelength, "&lambda;<sub>1</sub>", "800", "nm"},
    ExampleInput{kCrystalLength, "L", "2", "mm"},
};
constexpr std::array kPhaseMatchingResults = {
    ExampleResult{kMatchTheta, "&theta;", "29.2108", "°"},
    ExampleResult{kMixedWalkOff, "&rho;<sub>3</sub>", "67.81", "mrad"},
    ExampleResult{kFirstMismatch, "GVM", "192.59", "fs/mm"},
    ExampleResult{kAngleAcceptance, "&delta;&theta;&middot;L", "0.31425", "mrad·cm"},
    ExampleResult{kEffectiveCoefficient, "d<sub>eff</sub>", "1.9983", "pm/V"},
};

// ---- laser ----

constexpr std::string_view kLaserBody = R"(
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
<p>Following the laser: the spectral, short-pulse, pulse-train, focussing, gaussian beam and phase-matching
windows have an item "follow the laser" in their menu bar, off at the start. While it is on, the window takes
the laser's quantities it has (the wavelength, as the spectral window's frequency c<sub>0</sub>/&lambda; and as
the phase-matching window's first wave; the pulse duration;
the repetition rate and average power; the beam's 1/e<sup>2</sup> diameter 2w; M<sup>2</sup>; the focal length),
at once and whenever the laser changes, and a value typed into the window changes the laser and every other
window that follows it. Those fields are in italics and their tool tips say so; the status line says "follows
the laser". A value one side refuses (outside the window's range, or pulses of a continuous wave) leaves that
side as it was, and its status line says so. The pulse-train window takes the laser's pulse shape too, and
gives it its own; the short-pulse window keeps its own shape.</p>
<p>Sources: Planck's constant h = 6.62607015&times;10<sup>-34</sup> J s, exact in the SI of 2019 (CODATA 2018).</p>
)";

constexpr std::array kLaserInputs = {
    ExampleInput{kLaserPulseDuration, "&tau;", "1e4", "fs"},
    ExampleInput{kLaserAveragePower, "P<sub>avg</sub>", "1", "W"},
};
constexpr std::array kLaserResults = {
    ExampleResult{kLaserPulseEnergy, "E", "12.5", "nJ"},
    ExampleResult{kLaserPeakFluence, "F<sub>peak</sub>", "0.0049087", "J/cm²"},
    ExampleResult{kLaserDamageMargin, "margin", "64.42", ""},
};

constexpr std::array kSections = {
    OpticsHelpSection{"spectral", "Spectral unit conversion", kSpectralBody, kSpectralInputs, kSpectralResults},
    OpticsHelpSection{"decibel", "Decibel conversion", kDecibelBody, kDecibelInputs, kDecibelResults},
    OpticsHelpSection{"refraction", "Refraction at a plane surface", kRefractionBody, kRefractionInputs,
                      kRefractionResults},
    OpticsHelpSection{"fabry-perot", "Fabry-Perot interferometers", kFabryPerotBody, kFabryPerotInputs,
                      kFabryPerotResults},
    OpticsHelpSection{"focussing", "Focussing a gaussian beam", kFocussingBody, kFocussingInputs, kFocussingResults,
                      kFocussingTexts},
    OpticsHelpSection{"short-pulses", "Short laser pulses", kShortPulseBody, kShortPulseInputs, kShortPulseResults},
    OpticsHelpSection{"pulse-trains", "Pulse trains", kPulseTrainBody, kPulseTrainInputs, kPulseTrainResults},
    OpticsHelpSection{"gaussian-beam", "Gaussian beam propagation", kGaussianBeamBody, kGaussianBeamInputs,
                      kGaussianBeamResults},
    OpticsHelpSection{"phase-matching", "Phase matching", kPhaseMatchingBody, kPhaseMatchingInputs,
                      kPhaseMatchingResults},
    OpticsHelpSection{"laser", "Laser", kLaserBody, kLaserInputs, kLaserResults},
};

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "symbol = value unit", the unit as its field's list shows it.
QString Quantity(std::string_view symbol, std::string_view value, std::string_view unit) {
  QString text = Latin1(symbol) + QStringLiteral(" = ") + Latin1(value);
  if (!unit.empty()) text += QLatin1Char(' ') + Utf8(unit).toHtmlEscaped();
  return text;
}

template <class Row, class Value>
QString Enumeration(std::span<const Row> rows, Value Row::*value) {
  QString text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += i + 1 == rows.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
    text += Quantity(rows[i].symbol, rows[i].*value, rows[i].unit);
  }
  return text;
}

}  // namespace

std::span<const OpticsHelpSection> OpticsHelpSections() { return kSections; }

QString OpticsSectionHtml(const OpticsHelpSection& section) {
  QString html = QStringLiteral("<h3>") + Latin1(section.heading) + QStringLiteral("</h3>") + Latin1(section.body);
  html += QStringLiteral("<p><b>Example.</b> In the window as it opens, type ") +
          Enumeration(section.inputs, &ExampleInput::typed) +
          (section.inputs.size() > 1 ? QStringLiteral(", in this order") : QString()) +
          QStringLiteral("; the window shows ") + Enumeration(section.results, &ExampleResult::shown);
  for (const ExampleText& text : section.texts) html += QStringLiteral(", ") + Latin1(text.text);
  html += QStringLiteral(".</p>");
  return html;
}

}  // namespace korvalin::calculator
