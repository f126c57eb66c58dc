// The phase matching window's section of the help: what it calculates, by which formulas, under
// which conventions, from which sources, and a worked example the tests repeat in the window.
#include <array>

#include "optics/phase_matching_window.hpp"
#include "physics/phase_matching_model.hpp"

namespace korvalin::optics {
namespace {

using namespace korvalin::physics;
using fields::ExampleInput;
using fields::ExampleResult;

constexpr std::string_view kBody = R"(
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
wavelength width is that of the first wave entered (the fundamental of a harmonic, whose harmonic is half as
wide); the
temperature is shown in &deg;C or K (0 &deg;C = 273.15 K; a value typed with either unit is taken in it) and acts only for the crystals whose source gives the index as a function of it (LBO,
5 % MgO:LiNbO<sub>3</sub>); for the others the temperature and its acceptance are greyed. Without a match, or
with a wave outside the crystal's range, the status line says "no phase matching in this crystal" and every
output shows 0. The plane waves are assumed undepleted and collinear; d<sub>eff</sub> uses the polarisation
normal to the wave vector, not the walked-off field.</p>
<p>Sources of the indices: BBO G. Tamo&scaron;auskas, G. Beresnevi&#269;ius, D. Gadonas and A. Dubietis (2018),
0.188 to 5.2 &micro;m (the BBO rows of the materials library keep D. Eimerl et al. 1987); KDP F. Zernike (1964);
KD*P K. W. Kirby and L. G. DeShazer (1987); congruent LiNbO<sub>3</sub> D. E. Zelmon, D. L. Small and D. Jundt
(1997); 5 % MgO:LiNbO<sub>3</sub> O. Gayer, Z. Sacks, E. Galun and A. Arie (2008), with temperature; LiIO<sub>3</sub>
S. Umegaki, S.-I. Tanaka, T. Uchiyama and S. Yabumoto (1971), fitted by V. I. Kabelka et al. (1975) and
K. Kato (1985), 0.4 to 5.7 &micro;m; LBO K. Kato (1994), with his temperature law from 20 &deg;C,
&Delta;n = (a&lambda; + b)&middot;10<sup>&minus;6</sup>&middot;(&Delta;T + c&Delta;T<sup>2</sup>), which makes type I
SHG of 1064 nm non-critical (&phi; = 0) at 149 &deg;C; KTP K. Kato and
E. Takaoka (2002); BiBO H. Hellwig, J. Liebertz and L. Bohat&yacute; (2000). Tensors: KDP, KD*P and BBO R. C.
Eckardt, H. Masuda, Y. X. Fan and R. L. Byer (1990); LiNbO<sub>3</sub> I. Shoji, T. Kondo, A. Kitamoto,
M. Shirane and R. Ito (1997); KTP H. Vanherzeele and J. D. Bierlein (1992); LiIO<sub>3</sub> and LBO as compiled
by D. N. Nikogosyan (2005). BiBO's measured tensor is given on its crystal-physical axes, which the optical
axes are turned against; the library holds none on the optical axes, so BiBO shows d<sub>eff</sub> = 0.</p>
)";

constexpr std::array kInputs = {
    ExampleInput{kFirstWavelength, "&lambda;<sub>1</sub>", "800", "nm"},
    ExampleInput{kCrystalLength, "L", "2", "mm"},
};
constexpr std::array kResults = {
    ExampleResult{kMatchTheta, "&theta;", "29.2108", "°"},
    ExampleResult{kMixedWalkOff, "&rho;<sub>3</sub>", "67.81", "mrad"},
    ExampleResult{kFirstMismatch, "GVM", "192.59", "fs/mm"},
    ExampleResult{kAngleAcceptance, "&delta;&theta;&middot;L", "0.31425", "mrad·cm"},
    ExampleResult{kEffectiveCoefficient, "d<sub>eff</sub>", "1.9983", "pm/V"},
};

}  // namespace

constinit const fields::HelpSection TPhaseMatchingForm::kHelp{
    .heading = "Phase matching",
    .topic = "phase matching in nonlinear crystals",
    .summary =
        "the matched angle of a second harmonic, sum or difference frequency in a nonlinear crystal, the walk-off, the "
        "group-velocity mismatch, the acceptance widths, d<sub>eff</sub> and the poling period",
    .body = kBody,
    .inputs = kInputs,
    .results = kResults,
};

}  // namespace korvalin::optics
