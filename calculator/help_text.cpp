// The help text: hand-written rich text, with the constants tables built from the menus' own rows.
#include "calculator/help_text.hpp"

#include <array>
#include <span>
#include <string_view>

#include "calculator/constants_menus.hpp"
#include "calculator/qt_text.hpp"
#include "calculator/settings_store.hpp"
#include "calculator/window_sections.hpp"
#include "engine/named_functions.hpp"
#include "engine/number_format.hpp"
#include "engine/physical_constants.hpp"
#include "physics/laser_names.hpp"

namespace korvalin::calculator {
namespace {

// What each constants menu row means and where its value comes from, row by row.
struct ConstantNote {
  std::string_view meaning;
  std::string_view source;
};

constexpr std::array<ConstantNote, 15> kSiNotes = {{
    {"reduced Planck constant &#295; = h/2&pi;", "CODATA 2014"},
    {"Planck constant h", "CODATA 2014"},
    {"speed of light in vacuum", "exact: it defines the metre"},
    {"Boltzmann constant", "CODATA 2014"},
    {"Avogadro constant", "CODATA 2014"},
    {"molar gas constant R = N<sub>A</sub>&middot;k<sub>B</sub>", "CODATA 2014"},
    {"elementary charge", "CODATA 2014"},
    {"electron rest mass", "CODATA 2014"},
    {"proton rest mass", "CODATA 2014"},
    {"neutron rest mass", "CODATA 2014"},
    {"proton-to-electron mass ratio", "CODATA 2014"},
    {"atomic mass unit, 1/12 of the mass of a carbon-12 atom", "CODATA 2014"},
    {"electric constant (permittivity of vacuum) &epsilon;<sub>0</sub> = 1/(&mu;<sub>0</sub>c<sub>0</sub><sup>2</sup>)",
     "exact in the SI before 2019"},
    {"magnetic constant (permeability of vacuum) &mu;<sub>0</sub> = 4&pi;&middot;10<sup>-7</sup> Vs/Am",
     "exact in the SI before 2019"},
    {"Newtonian constant of gravitation, in m<sup>3</sup>kg<sup>-1</sup>s<sup>-2</sup>", "CODATA 2014"},
}};
static_assert(kSiNotes.size() == kSiConstants.size());

constexpr std::array<ConstantNote, 9> kLabNotes = {{
    {"reduced Planck constant for energies in meV and times in ps, as in &Delta;E&middot;&Delta;t &ge; &#295;/2",
     "&#295; and e of the SI menu"},
    {"Planck constant for photon energies in meV and periods in ps: E = h/T", "h and e of the SI menu"},
    {"speed of light in vacuum: almost 30 cm per nanosecond", "exact"},
    {"photon energy times vacuum wavelength: E[eV] = 1239.8419 / &lambda;<sub>0</sub>[nm]",
     "h, c<sub>0</sub> and e of the SI menu"},
    {"the same for a wavelength measured in air: E[eV] = 1239.5011 / &lambda;<sub>air</sub>[nm]",
     "as above, divided by n<sub>air</sub> = 1.000275 (standard air, Edl&eacute;n 1953, near 800 nm)"},
    {"Boltzmann constant in meV per kelvin: k<sub>B</sub>T is 25.85 meV at 300 K", "CODATA 2014"},
    {"electron rest energy m<sub>e</sub>c<sub>0</sub><sup>2</sup>", "CODATA 2014, rounded"},
    {"proton rest energy m<sub>p</sub>c<sub>0</sub><sup>2</sup>", "CODATA 2014, rounded"},
    {"neutron rest energy m<sub>n</sub>c<sub>0</sub><sup>2</sup>", "CODATA 2014, rounded"},
}};
static_assert(kLabNotes.size() == kLabConstants.size());

QString Html(std::string_view text) { return FromLatin1(text); }

// The named functions, from the engine's own table. Like every table here, its columns' shares
// add up to 99 percent, so rounding never makes it a pixel wider than the view.
QString NamedFunctionsTable() {
  QString html = QStringLiteral(
      "<table class=\"grid\" cellspacing=\"0\" cellpadding=\"3\"><tr><th width=\"30%\">function</th>"
      "<th width=\"69%\">meaning</th></tr>");
  for (const NamedFunctionRow& row : kNamedFunctions) {
    html += QStringLiteral("<tr><td><code>%1(%2)</code></td><td>%3</td></tr>")
                .arg(FromLatin1(row.name), FromLatin1(row.parameters), FromLatin1(row.description).toHtmlEscaped());
  }
  return html + QStringLiteral("</table>");
}

// The constants known by name, from the engine's own table.
QString PhysicalConstantsTable() {
  QString html = QStringLiteral(
      "<table class=\"grid\" cellspacing=\"0\" cellpadding=\"3\">"
      "<tr><th width=\"10%\">name</th><th width=\"30%\">meaning</th><th width=\"20%\">value</th>"
      "<th width=\"14%\">unit</th><th width=\"25%\">source</th></tr>");
  for (const PhysicalConstant& row : kPhysicalConstants) {
    html +=
        QStringLiteral("<tr><td><code>%1</code></td><td>%2</td><td><code>%3</code></td><td>%4</td><td>%5</td></tr>")
            .arg(FromLatin1(row.name), FromLatin1(row.quantity).toHtmlEscaped(), FromEngine(FormatStandard(row.value)),
                 FromLatin1(row.unit).toHtmlEscaped(), FromLatin1(row.source).toHtmlEscaped());
  }
  return html + QStringLiteral("</table>");
}

// The names of the laser's quantities, from the laser's own table.
QString LaserNamesTable() {
  QString html = QStringLiteral(
      "<table class=\"grid\" cellspacing=\"0\" cellpadding=\"3\">"
      "<tr><th width=\"20%\">name</th><th width=\"64%\">quantity</th><th width=\"15%\">unit</th></tr>");
  for (const physics::LaserName& row : physics::kLaserNames) {
    html +=
        QStringLiteral("<tr><td><code>%1</code></td><td>%2</td><td>%3</td></tr>")
            .arg(FromLatin1(row.name), FromLatin1(row.quantity).toHtmlEscaped(), FromLatin1(row.unit).toHtmlEscaped());
  }
  return html + QStringLiteral("</table>");
}

// The columns' shares leave a percent free: shares that add up to the whole width round to a
// pixel more at some widths, and the view would scroll sideways for it.
QString ConstantsTable(std::span<const ConstantRow> rows, std::span<const ConstantNote> notes) {
  QString html = QStringLiteral(
      "<table class=\"grid\" cellspacing=\"0\" cellpadding=\"3\">"
      "<tr><th width=\"22%\">menu item</th><th width=\"24%\">inserts</th><th width=\"34%\">meaning</th>"
      "<th width=\"19%\">source</th></tr>");
  for (std::size_t row = 0; row < rows.size(); ++row) {
    html += QStringLiteral("<tr><td>%1</td><td><code>%2</code></td><td>%3</td><td>%4</td></tr>")
                .arg(FromLatin1(rows[row].caption).toHtmlEscaped(), FromLatin1(rows[row].value),
                     Html(notes[row].meaning), Html(notes[row].source));
  }
  return html + QStringLiteral("</table>");
}

constexpr std::string_view kStyle = R"(<style>
body { font-size: 10pt; }
h2 { font-size: 13pt; color: #1c3f6e; margin-top: 22px; }
h3 { font-size: 11pt; color: #1c3f6e; margin-top: 14px; margin-bottom: 4px; }
code { font-family: monospace; color: #6b2b00; }
pre { white-space: pre-wrap; }
table.grid { border-color: #b8c4d2; border-style: solid; }
th { background-color: #e4ebf3; text-align: left; }
p.feature { font-weight: bold; margin-top: 10px; }
</style>)";

constexpr std::string_view kGeneral = R"(
<h2>GENERAL</h2>
<p>Korvalin is a scientific calculator for people who work in optics and laser laboratories. You type a
calculation the way you would write it on paper, press Enter, and the result appears together with everything
you calculated before. Beside the calculator come @WINDOW_COUNT@ small windows for the calculations an optics
lab does every day: @WINDOW_TOPICS@.</p>
<p>Korvalin is free of charge. You may use it and pass it on to others as you like, as long as you pass it on
unchanged and free of charge.</p>
<p><b>No warranty, no liability.</b> Korvalin is provided as it is, without warranty of any kind, expressed or
implied, including the warranties of merchantability and of fitness for a particular purpose. The whole risk
of using it, and of using its results, lies with you. In no event will Zentrik or the authors be liable for
any damage, direct or indirect, that arises from the use of Korvalin or from the impossibility to use it, even
if they were told of the possibility of such damage. Please check every result that matters by a second,
independent way.</p>

<p class="feature">The special features of Korvalin:</p>
<ul>
<li><b>Free expression syntax.</b> Type <code>2/sqrt(4+3.6^2)</code> or <code>sin 30</code>: the predefined
functions need no brackets around a plain argument, blanks are allowed anywhere between the parts of an
expression, and the function names may be written in small letters, capitalised or in capitals.</li>
<li><b>Help while typing.</b> After two letters of a name a list offers the names that begin with them:
your variables with their values and your functions with their parameters first, then the predefined
functions with what they do. Ctrl+Space opens it at any time; Up and Down choose, Tab or Enter take the name,
Escape closes the list. Inside a function's brackets a tip shows its parameters, the one being typed in bold.
Under the input line, the result shows before you press Enter, or what is still wrong; a <code>set</code> or
<code>function</code> line is not run ahead, the line tells what it would define. Turn this line off with
<b>result preview</b> in the <b>options</b> menu. The fields of the optics windows complete names too.</li>
<li><b>Dots and commas</b> both work as the decimal separator: <code>1.5</code> and <code>1,5</code> are the
same number. Results are always written with a dot.</li>
<li><b>Five number formats</b> for input and results: standard, engineering with SI prefix letters such as
<code>4.7k</code> or <code>633n</code>, hexadecimal, octal and binary, even with fractions.</li>
<li><b>The history list</b> keeps every calculation with its result. Bring earlier lines back with the arrow
keys or a double click, combine them into new calculations, or turn a result into a variable with Ctrl+X.</li>
<li><b>Clipboard export:</b> copy the whole history or the lines you selected, for your lab book or a
spreadsheet.</li>
<li><b>Two constants menus</b> put fundamental constants into your calculation, one in SI units and one in
convenient laboratory units such as eV&middot;nm or meV&middot;ps.</li>
<li><b>User defined variables and functions</b> with any number of parameters. Save them with one click; they
are back at every start.</li>
<li><b>Decimal point shifting:</b> Ctrl+Left turns 4700 into 4.7k and then into 0.0047M without changing the
value.</li>
<li><b>The optics calculations:</b> @WINDOW_COUNT@ windows of linked quantities, where every field accepts any
expression of the calculator, including your own variables and functions.</li>
<li><b>The mini window</b> shrinks Korvalin to a single input line that stays on top of all other
windows.</li>
</ul>
<p>We are glad to hear from you. Please send remarks, error reports and wishes to
korvalin@zentrik.example. A click on any web or mail address in this text, or on the Zentrik logo above,
opens a menu of our web sites and mail addresses.</p>
<p>Tip: press the key <b>c</b> in this text to copy the whole help text to the clipboard.</p>
)";

constexpr std::string_view kCalculatorStart = R"(
<h2>HOW TO USE THE CALCULATOR</h2>

<h3>Typing a calculation</h3>
<p>Click into the input line at the bottom of the calculator window, type an expression and press Enter, for
example</p>
<p><code>&nbsp;&nbsp;2/sqrt(4+3.6^2)</code></p>
<p>The expression and its result, <code>0.48564293117863</code>, are added to the history list above the
input line, and the result replaces the expression in the input line, so you can go on calculating with it.
If Korvalin cannot calculate what you typed, the history shows a line beginning with <code>error:</code>
instead, and your expression stays in the input line for correction. The error messages are listed further
below.</p>

<h3>Numbers</h3>
<p>Numbers can be typed in five notations, and you can mix them freely in one expression:</p>
<table class="grid" cellspacing="0" cellpadding="3">
<tr><th>notation</th><th>how to write it</th><th>examples</th></tr>
<tr><td>standard</td><td>digits with a dot or a comma, optionally followed by e or E and a power of ten</td>
<td><code>1234.5</code> &nbsp; <code>1,5</code> &nbsp; <code>.5</code> &nbsp; <code>1.5e-3</code> &nbsp;
<code>6E23</code></td></tr>
<tr><td>engineering</td><td>a number directly followed by one SI prefix letter</td>
<td><code>4.7k</code> = 4700 &nbsp; <code>2.2u</code> = 2.2e-6 &nbsp; <code>1064n</code> = 1.064e-6</td></tr>
<tr><td>hexadecimal</td><td><code>0x</code>, then the digits 0 to 9 and A to F (small or capital), a fraction
after a dot or comma</td><td><code>0xFF</code> = 255 &nbsp; <code>0x1F.8</code> = 31.5</td></tr>
<tr><td>octal</td><td><code>0o</code>, then the digits 0 to 7</td>
<td><code>0o17</code> = 15 &nbsp; <code>0o0.4</code> = 0.5</td></tr>
<tr><td>binary</td><td><code>0b</code>, then the digits 0 and 1</td>
<td><code>0b101.1</code> = 5.5</td></tr>
</table>
<p>The prefix letters are y (10<sup>-24</sup>), z (10<sup>-21</sup>), a (10<sup>-18</sup>), f
(10<sup>-15</sup>), p (10<sup>-12</sup>), n (10<sup>-9</sup>), u (micro, 10<sup>-6</sup>), m
(10<sup>-3</sup>), c (10<sup>-2</sup>), d (10<sup>-1</sup>), h (10<sup>2</sup>), k (10<sup>3</sup>), M
(10<sup>6</sup>), G (10<sup>9</sup>), T (10<sup>12</sup>) and P (10<sup>15</sup>). Mind the small and capital
letters: m is milli and M is mega. E always starts a power of ten, so <code>1E3</code> is 1000. A letter on
its own is not a number: <code>m</code> is the name of a variable, while <code>5m</code> is 0.005. A prefix
letter ends the number, so <code>2pi</code> is read as 2p followed by the name i; write <code>2*pi</code>.</p>
<p>A result too large for the computer is written <code>+inf</code> or <code>-inf</code>, one that is no
number at all <code>nan</code> (as 1e999-1e999 gives), and these read back as they are written:
<code>inf</code> is infinity and <code>nan</code> no number, unless you have a variable, function or
parameter of that name, which keeps its meaning. <code>1e999</code> is infinity whatever your names are.</p>

<h3>Result formats</h3>
<p>The menu <b>numerical format</b> chooses how results are written. The choice holds for all later results
and is remembered for the next start. When you choose a format, the expression in the input line is
calculated again and shown in the new format.</p>
<table class="grid" cellspacing="0" cellpadding="3">
<tr><th>format</th><th>what you get</th><th>example</th></tr>
<tr><td>standard</td><td>up to 14 significant digits; a power of ten from 10<sup>14</sup> upwards and below
10<sup>-5</sup></td><td>1/3 gives <code>0.33333333333333</code>, 2^60 gives
<code>1.1529215046068e18</code></td></tr>
<tr><td>engineering</td><td>17 significant digits (every digit the computer holds) and an SI prefix letter
from y to P, so the power of ten is a multiple of three; beyond these letters e and the power, as in
<code>1e21</code></td><td>1234.5 gives <code>1.2345k</code>, 0.1 gives
<code>100.00000000000001m</code></td></tr>
<tr><td>hexadecimal</td><td>base 16 with the prefix 0x; a fraction is cut after 20 digits</td>
<td>255.5 gives <code>0xFF.8</code>, -255 gives <code>-0xFF</code></td></tr>
<tr><td>octal</td><td>base 8 with the prefix 0o</td><td>10 gives <code>0o12</code></td></tr>
<tr><td>binary</td><td>base 2 with the prefix 0b</td><td>0.1 gives
<code>0b0.00011001100110011001</code></td></tr>
</table>

<h3>Format functions</h3>
<p>The functions <code>std(x)</code>, <code>eng(x)</code>, <code>hex(x)</code>, <code>oct(x)</code> and
<code>bin(x)</code> write a single result in a format of its own, whatever the default format is:
<code>hex 255</code> gives <code>0xFF</code> and <code>std 0xFF</code> gives <code>255</code>. They only decide
the format when they enclose the whole expression: <code>hex(255+1)</code> gives <code>0x100</code>, but
<code>hex 255 + 1</code> adds 1 to hex 255 and shows the sum in the default format. The menu <b>conv.</b> does
this for you: it puts the expression in the input line into the format function of the chosen item, for
example <code>hex(2+3)</code>, and adds both lines to the history. Like <b>M</b> and the menu <b>numerical
format</b>, it works on the value of an expression and runs no <code>set</code> statement or function
definition in the input line.</p>

<h3>Special keys</h3>
<table class="grid" cellspacing="0" cellpadding="3">
<tr><th>key</th><th>what it does</th></tr>
<tr><td>Enter</td><td>calculates the input line</td></tr>
<tr><td>ESC</td><td>empties the input line (as the button C does)</td></tr>
<tr><td>Ctrl+X</td><td>puts <code>set variable:=</code> in front of the input line with the word
<i>variable</i> selected: type a name and press Enter, and the value is stored under that name</td></tr>
<tr><td>Up, Down</td><td>bring the lines of the history into the input line, one after the other; the line
brought in stays selected, so the next Up or Down replaces it</td></tr>
<tr><td>Ctrl+Left, Ctrl+Right</td><td>move the decimal point of the number in the input line by three places
and adjust the SI prefix letter: <code>4700</code>, <code>4.7k</code>, <code>0.0047M</code> to the left;
<code>1.234k</code>, <code>1234</code>, <code>1234000m</code> to the right</td></tr>
<tr><td>Ctrl+Shift+Left, Ctrl+Shift+Right</td><td>the same, with the power of ten written as e:
<code>1234</code> becomes <code>1.234e3</code></td></tr>
<tr><td>Ctrl+Alt+Left, Ctrl+Alt+Right</td><td>move the decimal point by one place: <code>1234</code> becomes
<code>123.4e1</code> or <code>12340e-1</code></td></tr>
<tr><td>Ctrl+M, Ctrl+R</td><td>as the buttons M and R (below)</td></tr>
<tr><td>F1</td><td>opens this help (as <b>help</b> in the menu <b>windows</b> does); in the mini window and the
functions and variables windows at the part on the calculator, in an optics window at that window's own
section</td></tr>
</table>
<p>The point shifting keys work when the input line holds a single standard or engineering number without a
sign; anything else, a hexadecimal number too, stays as it is.</p>

<h3>Operators and brackets</h3>
<p><code>+</code> adds, <code>-</code> subtracts, <code>*</code> multiplies, <code>/</code> divides and
<code>^</code> raises to a power. Round brackets group as usual. <code>^</code> binds more strongly than
<code>*</code> and <code>/</code>, and these more strongly than <code>+</code> and <code>-</code>. All operators
work from left to right, the power too: <code>2^3^2</code> is (2^3)^2 = 64; write <code>2^(3^2)</code> for 512.
A minus sign in front of a number, and a predefined function, take only the next number, name or bracket:
<code>-2^2</code> is (-2)^2 = 4, <code>2^-1</code> is 0.5, <code>sin x^2</code> is (sin x)^2 and
<code>ln 2*3</code> is (ln 2)&middot;3. When in doubt, use brackets. There is no hidden multiplication:
<code>2 sin 1</code> is an error, <code>2*sin 1</code> is right. A negative number can be raised only to a whole
positive power, and so can 0: <code>(-2)^3</code> is -8, while <code>(-8)^(1/3)</code> and <code>0^0.5</code> are
invalid powers.</p>

<h3>Predefined functions</h3>
<table class="grid" cellspacing="0" cellpadding="3">
<tr><th>function</th><th>meaning</th></tr>
<tr><td><code>sin</code>, <code>cos</code>, <code>tan</code></td><td>sine, cosine and tangent of an angle in
radians or in degrees, as chosen with the buttons <b>rad</b> and <b>deg</b>; Korvalin always starts in
radians. The computer holds &pi;/2 only approximately, so <code>tan 90</code> in degrees gives a very large
number, 1.6331239353195e16, rather than an error</td></tr>
<tr><td><code>arcsin</code>, <code>arccos</code>, <code>arctan</code></td><td>the inverse functions, giving an
angle in the chosen unit; arcsin and arccos take numbers from -1 to 1</td></tr>
<tr><td><code>sqrt</code></td><td>square root of a number that is not negative</td></tr>
<tr><td><code>exp</code></td><td>the exponential function e<sup>x</sup>; Euler's number itself is
<code>exp 1</code></td></tr>
<tr><td><code>ln</code></td><td>natural logarithm of a positive number</td></tr>
<tr><td><code>log</code></td><td>decimal logarithm (base 10) of a positive number</td></tr>
<tr><td><code>pi</code></td><td>the number &pi; = 3.14159265358979&hellip;</td></tr>
<tr><td><code>std</code>, <code>eng</code>, <code>hex</code>, <code>oct</code>, <code>bin</code></td><td>the
format functions described above</td></tr>
</table>
<p>More functions for the lab, known by their names:</p>
@NAMED_FUNCTIONS@
<p>A function of one argument takes it as the functions above do: <code>abs -3</code>, <code>erf 1</code>,
<code>sech(t/w)^2</code>. A function of two takes both in brackets, separated by a semicolon:
<code>atan2(1;-1)</code> is the angle of the point (-1;1), 2.3561944901923 or 135 degrees; it covers the full
circle, from -180 to 180 degrees, and the origin has no angle. The hyperbolic functions take plain numbers, not
angles. <code>arcosh</code>, <code>artanh</code> and <code>atan2</code> outside their ranges give
<i>invalid parameter in trig. function.</i>, <code>log2</code> of a number that is not positive gives
<i>LN,LOG of negative number.</i>, and a missing second argument <i>missing parameter.</i> These names may be
written in small letters, capitalised (the inverse hyperbolic functions with a second capital) or in capitals:
<code>abs</code>, <code>Abs</code>, <code>ABS</code>; <code>arsinh</code>, <code>ArSinh</code>,
<code>ARSINH</code>. Unlike the words above they are no reserved words: a variable or function of your own
with the same name is used instead, so your saved definitions always mean what they meant.</p>
<p>A plain argument needs no brackets: <code>sin 30</code>, <code>sqrt 16</code>, <code>ln 2</code>. Put an
argument that is itself a calculation in brackets: <code>sqrt(4+3.6^2)</code>. Each name may be written in
small letters, capitalised or in capitals, the arc functions with a second capital: <code>sin</code>,
<code>Sin</code>, <code>SIN</code>; <code>arcsin</code>, <code>ArcSin</code>, <code>ARCSIN</code>. Other mixtures
such as <code>Arcsin</code> are names of variables. &pi; has two spellings only, <code>pi</code> and
<code>Pi</code>. Leave a blank between a function and a number: <code>sin2</code> is the
name of a variable, <code>sin 2</code> is the sine of 2.</p>

<h3>Variables</h3>
<p>A variable holds a number under a name. Define it or give it a new value with</p>
<p><code>&nbsp;&nbsp;set &lt;variable&gt; := &lt;expression&gt;</code></p>
<p>for example <code>set lambda := 1064n</code>. The history then shows the value, 1.064e-6, and from now on
<code>2*pi*299792458/lambda</code> gives 1.7703492173955e15. A variable may appear in its own new value:
<code>set n := n+1</code> counts up. If the expression contains an error, the variable is not changed. All
variables are listed in the variables window.</p>

<h3>User defined functions</h3>
<p>A function of your own is defined with</p>
<p><code>&nbsp;&nbsp;function &lt;Name&gt;(&lt;Var1&gt;;...;&lt;VarN&gt;):=&lt;Term&gt;</code></p>
<p>for example <code>function gauss(x;w):=exp(-2*x^2/w^2)</code>. The history answers <i>definition ok.</i>
and the input line is emptied. Then <code>gauss(1m;2m)</code> gives 0.60653065971263. Parameters and arguments
are separated by semicolons, since the comma is a decimal separator. A function needs at least one parameter;
with a single argument the brackets may be left out, as in <code>f 3</code>. The term may use its parameters,
numbers, <code>pi</code>, the predefined functions and the constants known by name (such as <code>c0</code>
or <code>h</code>), but no variables and no other user functions, so a function cannot call itself either:
write the values of your own constants into the term. Defining a function again
under the same name replaces it. All functions are listed in the functions window.</p>

<h3>Names</h3>
<p>Names of variables, functions and parameters begin with a letter, followed by letters, digits and the
underscore, for example <code>w0</code> or <code>beam_waist</code>. Small and capital letters are different
names (<code>Abc</code> is not <code>abc</code>), and only the first 10 characters count. The words of the
language cannot be used as names: the function names above, <code>set</code>, <code>function</code>,
<code>delete</code> and <code>del</code>, each also capitalised or in capitals, and <code>pi</code> and
<code>Pi</code>; <code>PI</code> or <code>Arcsin</code>, on the other hand, are free. When a
function and a variable have the same name, the function is used. The functions known by name, such as
<code>abs</code>, and the physical constants, such as <code>h</code>, are free too: your own variable or
function of that name is used wherever it exists, and deleting it brings the built-in one back.</p>

<h3>The buttons M and R</h3>
<p><b>M</b> (Ctrl+M) calculates the input line and stores its value in the variable <code>t</code>; the history
shows this as <code>set t:=</code> followed by the expression. If the input is not a valid expression (a
<code>set</code> statement or a function definition is not run either), the history says so and nothing is
stored. <b>R</b> (Ctrl+R) inserts <code>t</code> at the cursor of the input line.</p>

<h3>The history list</h3>
<p>A double click on a line of the history, or the space bar, inserts that line at the cursor of the input
line. Select several lines with Ctrl or Shift and a click. Ctrl+C copies the selected lines to the clipboard,
Ctrl+X puts the current line into a <code>set variable:=</code> statement in the input line. A right click on
the list offers the same commands and <b>copy all to clipboard</b>. The button with the crossed-out list
empties the history.</p>

<h3>Saving and reloading definitions</h3>
<p>Variables and functions live as long as Korvalin runs. To keep them, press <b>save</b> in the variables
window or the functions window: all variables are written to the file <code>variable.lst</code>, all functions
to <code>function.lst</code>. Both files are kept in a folder <code>Korvalin</code> inside the folder named by
the environment variable APPDATA or, where that is not set, inside your personal data folder, which is usually
<code>~/.local/share</code>. At every start Korvalin runs <code>function.lst</code> and then <code>variable.lst</code> line by line, so your
definitions are back. Each line is an ordinary statement, such as <code>set w0:=1.5e-3</code>: you may edit
the files with any text editor, and a faulty line is simply skipped. Definitions that you did not save are
lost when Korvalin ends, and a definition deleted in a list window disappears from its file at the next
save.</p>

<h3>The functions and variables windows</h3>
<p>Open them from the menu <b>windows</b> or with the buttons <b>f(x)</b> and <b>var</b>; the button stays
down while its window is open. The lists are sorted alphabetically and follow every calculation. <b>delete</b>
removes the selected entries, <b>edit</b> (or a double click) copies the selected definition into the input
line of the calculator, ready to be changed and entered again, <b>save</b> writes the file as described above,
and <b>Ok</b> closes the window. Below your variables the variables window lists the built-in constants and,
while the laser window has values, the <b>provided values</b> with their units.</p>

<h3>Options</h3>
<p><b>autoselect</b>: after each calculation the result in the input line is selected, so that the next key
you type replaces it. Without it the cursor stands after the result, so that you can continue, for example
with <code>*2</code>. Korvalin remembers this option and the result format for the next start.</p>
<p><b>mini</b>: the calculator shrinks to a small window with nothing but an input line, which stays on top of
all other windows. Enter calculates there as in the big window (the history is kept in the calculator),
ESC empties the line, Ctrl+X starts a <code>set variable:=</code> statement, C empties the line as well, and the
button on the left brings the full calculator back.</p>
<p><b>remember my work</b>: Korvalin keeps the history (its last 1,000 lines), the input line, the angle
mode, the result format, the open windows, the values of every optics window and the functions and
variables you defined since you last saved them as you work, in the file
<code>work.korvalin</code> beside the definition files, and brings them back at the next start, also after
a crash. A glass or another list item is remembered by its name; one no longer in its list is left out
and the status line says so. Unsaved definitions come back too, but go into <code>function.lst</code> and
<code>variable.lst</code> only when you press <b>save</b>. The calculator is ready at once; the windows follow a moment later. A file that cannot be read is
renamed, not deleted, and the status line says where it went. Turning the option off deletes the file.
When two Korvalins run at once, the one that finds the file written by the other since it last read it
keeps its own work in <code>work.korvalin.other-instance</code> from then on and says so in its status
line, so neither overwrites the other.</p>
<p><b>export worksheet&hellip;</b> (Ctrl+Shift+S): writes the history, your variables and functions and
every open optics window with its fields and plots into one Markdown file, the plots as SVG pictures with
their data as CSV beside it, for a lab notebook or a report. Every file is written whole or not at all:
should the disk be full, you are told and an old file of the same name stays as it was; a name that stands
for a device or a pipe, or links to one, is refused.</p>
<p>Korvalin stores its few settings in your user settings (the registry under Software\Korvalin on Windows, a
settings file elsewhere). To remove them, for example before you uninstall Korvalin, type
<code>set RegClean:=@MAINTENANCE@</code> and close the program.</p>

<h3>Error messages</h3>
<table class="grid" cellspacing="0" cellpadding="3">
<tr><th>message</th><th>cause</th></tr>
<tr><td>missing parameter.</td><td>a user function was called with too few arguments</td></tr>
<tr><td>division by zero.</td><td>a division by 0</td></tr>
<tr><td>LN,LOG of negative number.</td><td>a logarithm of 0 or of a negative number</td></tr>
<tr><td>SQRT of negative number.</td><td>a square root of a negative number</td></tr>
<tr><td>invalid power.</td><td>0 or a negative number raised to a power that is not a whole positive
number</td></tr>
<tr><td>invalid parameter in trig. function.</td><td>arcsin or arccos of a number outside -1 to 1</td></tr>
<tr><td>) expected.</td><td>a bracket was opened but not closed</td></tr>
<tr><td>(,number or function expected.</td><td>something is missing, or a character that Korvalin does not
know (also an empty input line)</td></tr>
<tr><td>end of expression expected.</td><td>the expression is complete but more text follows, for example two
numbers without an operator between them</td></tr>
<tr><td>identifier expected.</td><td>set or function is not followed by a name, or a parameter is
missing</td></tr>
<tr><td>multiple identical identifiers.</td><td>a function definition names a parameter twice</td></tr>
<tr><td>undefined variable.</td><td>a name that is neither a variable nor a function (inside a function term:
not a parameter)</td></tr>
<tr><td>no value: the laser has none for this quantity.</td><td>a laser value was read that the laser window
has not got just now: the pulse energy of a continuous wave, or the damage margin outside the range its
scaling holds in</td></tr>
<tr><td>:= expected.</td><td>the <code>:=</code> of a set statement or function definition is missing</td></tr>
<tr><td>expression nested too deeply.</td><td>more than 255 brackets, signs or functions inside one another, or a
chain of 2000 or more operations</td></tr>
</table>

<h3>Constants</h3>
<p>Physical constants can be typed by name in every expression, in SI units: <code>h*c0/532n/qe</code> is the
energy of a 532 nm photon in eV, 2.3305300457368, and <code>kB*300/qe</code> the thermal energy at 300 K in eV.
Names are case-sensitive (<code>H</code> is no constant). The constants that the SI has fixed since 2019, those
derived from them and the standard acceleration of gravity are exact; the others are the recommended values of CODATA 2022 (P. J. Mohr, D. B. Newell, B. N. Taylor and E.
Tiesinga, Rev. Mod. Phys. 97, 025002, 2025). The variables window lists them below your own variables and
marks any that a variable or function of yours hides.</p>
@PHYSICAL_CONSTANTS@
<p>The menus <b>const. [SI]</b> and <b>const [lab]</b> insert the value of a constant at the cursor of the input
line, exactly as written below. The values are the recommended values of CODATA 2014 (P. J. Mohr, D. B. Newell
and B. N. Taylor, Rev. Mod. Phys. 88, 035009, 2016). Later adjustments and the new definition of the SI in 2019
changed them only in their last digits, G a little more.</p>
<p><b>const. [SI]</b>, in SI units:</p>
)";

constexpr std::string_view kLabIntroduction = R"(
<p><b>const [lab]</b>, in convenient laboratory units:</p>
)";

constexpr std::string_view kCalculatorEnd = R"(
<h3>The laser's values</h3>
<p>The quantities of the laser window can be read in every expression, and so in every field of every window,
by these names, in SI units: <code>laser_F/1e4</code> is the peak fluence at the focus in J/cm&sup2;,
<code>laser_E/1n</code> the pulse energy in nJ. They always hold the laser window's present values; a quantity
the laser has not got just now (the pulse energy of a continuous wave, the margin outside its range) gives the
error <i>no value</i>. Your own variable or function of the same name is used wherever it exists:
<code>set laser_E := 1</code> defines a variable of yours that then hides the laser's value until you delete it.
The laser's values are never written to the definition files. Completion offers them with their present values,
and the variables window lists them apart.</p>
@LASER_NAMES@
<h3>Korvalin on the command line</h3>
<p>The program <code>korvalin</code> calculates without opening a window:</p>
<table class="grid" cellspacing="0" cellpadding="3">
<tr><td><code>korvalin -e TEXT</code></td><td>calculates TEXT; several <code>-e</code> run in order, so
variables and functions carry over</td></tr>
<tr><td><code>korvalin --batch &lt; FILE</code></td><td>calculates every line of the standard input</td></tr>
<tr><td><code>--format NAME</code></td><td>result format: standard, engineering, hexadecimal, octal or binary (or
std, eng, hex, oct, bin)</td></tr>
<tr><td><code>--degree</code></td><td>angles in degrees</td></tr>
<tr><td><code>--no-definitions</code></td><td>do not run the saved definition files at start</td></tr>
<tr><td><code>--help</code></td><td>prints the usage</td></tr>
<tr><td><code>korvalin</code></td><td>without arguments opens this calculator</td></tr>
</table>
<p>Each statement prints one line: its result, <i>definition ok.</i>, or <code>error:</code> and the message.
The exit status is 0 when every statement succeeded and 1 when any failed. For example
<code>korvalin --degree -e "sin 30"</code> prints 0.5.</p>
)";

constexpr std::string_view kOptics = R"(
<h2>HOW TO USE THE OPTICS CALCULATIONS</h2>
<p>Open the optics windows from the menu <b>windows</b> or with their buttons in the tool bar of the calculator
(the decibel window from the menu only). A button stays down while its window is open; press it again, or close
the window, to put it away. A closed window keeps its values and units until Korvalin ends.</p>
<p>Each window is a set of numeric fields that belong together, each with a list of units beside it. Type a
value into a field and press Enter, or leave the field: every quantity that depends on it is calculated anew
at once. The value is taken in the unit shown beside the field; changing a unit only shows the same value in
the new unit and changes nothing else. ESC abandons what you typed: the field shows its value again, or 0 where
0 is allowed.</p>
<p>Every field accepts the whole language of the calculator: <code>2*400</code>, <code>sqrt 2 * 1.5</code>, a
variable such as <code>lambda</code> or a call of your own function. A statement works as well:
<code>set x:=2</code> puts 2 into the field and also defines x. When a field cannot take what you typed, because
it is no valid expression, lies outside the allowed range or is so near 0 (below about 2.2&middot;10<sup>-308</sup>,
in SI or in a unit of the field's list) that a double keeps fewer digits than the field shows, the field simply
keeps its previous value (some fields take 0). A value typed elsewhere that would take a field there is refused
the same way, and every field stays as it was.</p>
<h3>Values with units</h3>
<p>A field also takes a value followed by one of the units of its own list, whatever unit the list shows:
with the wavelength shown in nm, <code>1.064 um</code> gives 1064 nm, <code>2*266 nm</code> gives 532 nm and
<code>(lambda0/2) nm</code> uses your variable. The blank before the unit may be left out; <code>&micro;m</code>
and <code>um</code>, <code>&Aring;</code> and <code>A</code>, <code>&deg;</code> and <code>deg</code> are the
same unit. The field keeps the unit its list shows and converts the value; a <code>set</code> statement
typed with a unit takes effect once, with the value before the unit. A unit of another field (a
frequency in a wavelength field) is not taken. Beware of the engineering numbers of the calculator:
<code>532n</code> is the number 532&times;10<sup>-9</sup>, so in a field shown in nm it means 5.32e-7 nm. Korvalin
takes it so, and a short note at the field says what it took and what to type for 532 nm.</p>
<p>Some fields are read-only indicators: they show results and do not accept input. A right click on a field
opens a menu to <b>copy</b> its value, to <b>paste</b> the clipboard into it and to <b>copy to
calculator</b>, which puts the value at the cursor of the calculator's input line.</p>
<p>Windows that depend on the medium have a menu <b>index of refraction</b> (<b>immersion</b> in the focussing
window): vacuum, air, or a user defined index. In the spectral, focussing and gaussian beam windows the index of air
follows the wavelength, after the formula for standard air of B. Edl&eacute;n (1953); the status bar names the medium
in use.</p>
@WINDOW_TABLE@
<h3>Materials and your own glasses</h3>
<p>The glass lists of the refraction and short-pulse windows offer, after their five glasses, a library of
materials grouped under headings: dense and lanthanum glasses (Schott catalogue), crystals (CaF2, BaF2, MgF2,
sapphire, crystalline quartz, calcite, YAG, YVO4, BBO, KDP, LiNbO3; a uniaxial crystal as its ordinary (o) and
extraordinary (e) ray), infrared materials (ZnSe, ZnS, Si, Ge, GaAs), water and PMMA. Type the first letters of
a name to jump to it. Each formula holds in a range of wavelengths, named with its source in the item's tool tip
and in a line of the window; the wavelength field takes exactly that range (less the 50 nm on either side over
which the short-pulse window fits the index), and a wavelength outside it, or a material chosen while the
wavelength lies outside, is refused with a note such as "CaF2: the formula holds from 0.23 to 9.7 &micro;m";
a material refused for another reason gets a note that says why.
The indices are used as the sources print them, most relative to air, as are the five glasses'.</p>
<p>Your own glasses go in <code>materials.lst</code> in the data folder, beside the definition files, one per
line: the name (in double quotes when it holds blanks), the Sellmeier coefficients B1 C1 B2 C2 B3 C3 as glass
catalogues print them (n&sup2; = 1 + &Sigma; B<sub>i</sub>&lambda;&sup2;/(&lambda;&sup2; &minus; C<sub>i</sub>),
&lambda; in &micro;m, C in &micro;m&sup2;), the range in &micro;m and the source as free text. Lines starting
with # are comments. For example:</p>
<pre>"N-BK7 melt 24" 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 Schott 2017</pre>
<p>They follow the library in both lists. A line with a missing or non-numeric coefficient, an empty range, a
pole of the formula in its range, an index that is not real, below 1 or infinite anywhere in its range (the
whole range is checked, a narrow dip between two wavelengths too), or a name already taken is skipped, and the
lines skipped are reported once, with their numbers. A byte-order mark at the start of the file is ignored.
Korvalin never writes the file.</p>
<p>A window with <b>plot</b> in its menu bar also draws the curves behind its numbers: the item, or F9,
shows and hides them, and the window remembers the choice. The plot stands beside or under the fields, wherever the screen has room for it, its charts smaller
on a small screen, so the window stays on the screen. The curves follow every field, with the window's values
marked on them; a quantity has the same colour in every chart of a window. The menu of a chart (right
click, or the menu key) copies it as a picture or saves it as PNG or SVG, and saves its data as CSV.</p>
<p><b>copy table</b> in a window's menu bar, or Ctrl+Shift+C, puts every field of the window on the
clipboard as a table, one row per field with its caption, value and unit, and a row for the medium and for
each list's choice (glass, pulse shape, level scale), ready to paste into a spreadsheet or a lab notebook.</p>
<p>Each window has a section of its own below: what it calculates and by which formulas, the conventions
and assumptions behind its numbers, where they stop holding, the sources of its constants, and an example
to try. F1 in a window, or <b>help</b> in its menu bar, opens the help at that section.</p>
)";

constexpr std::string_view kMaker = R"(
<h2>About Zentrik</h2>
<p>Zentrik Photonics develops and builds instruments for laser laboratories: beam profilers, wavemeters,
autocorrelators and the software around them. Korvalin began as the calculator our own engineers kept open on
every lab computer; we give it away in the hope that it serves you as well as it serves us.</p>
<p><b>Head office</b><br>
Zentrik Photonics GmbH<br>
Am Strahlteiler 7<br>
79999 Spiegelfeld, Germany<br>
phone +49 761 0000 100<br>
fax +49 761 0000 199<br>
office@zentrik.example<br>
www.zentrik.example</p>
<p><b>Zentrik USA</b><br>
Zentrik Photonics Inc.<br>
1200 Beamline Drive, Suite 5<br>
Example City, CA 90000, USA<br>
phone +1 202 555 0147<br>
fax +1 202 555 0148<br>
office@us.zentrik.example<br>
www.us.zentrik.example</p>
<p><b>Zentrik Japan</b><br>
Zentrik Photonics K.K.<br>
3-7 Hikari-cho, Minato-ku<br>
Tokyo 100-0000, Japan<br>
phone +81 3 0000 0100<br>
fax +81 3 0000 0199<br>
office@jp.zentrik.example<br>
www.jp.zentrik.example</p>
<p>Questions and remarks about Korvalin itself: korvalin@zentrik.example</p>
)";

}  // namespace

QString HelpHtml(std::span<const fields::WindowHelp> windows) {
  const QString count = QString::fromStdString(fields::CountWord(windows.size()));
  QString html = QStringLiteral("<html><head>") + Html(kStyle) + QStringLiteral("</head><body>");
  html += Html(kGeneral)
              .replace(QStringLiteral("@WINDOW_COUNT@"), count)
              .replace(QStringLiteral("@WINDOW_TOPICS@"), WindowTopics(windows));
  html += Html(kCalculatorStart)
              .replace(QStringLiteral("@MAINTENANCE@"), QString::number(kMaintenanceNumber))
              .replace(QStringLiteral("@NAMED_FUNCTIONS@"), NamedFunctionsTable())
              .replace(QStringLiteral("@PHYSICAL_CONSTANTS@"), PhysicalConstantsTable());
  html += ConstantsTable(kSiConstants, kSiNotes);
  html += Html(kLabIntroduction);
  html += ConstantsTable(kLabConstants, kLabNotes);
  html += Html(kCalculatorEnd).replace(QStringLiteral("@LASER_NAMES@"), LaserNamesTable());
  html += Html(kOptics).replace(QStringLiteral("@WINDOW_TABLE@"), WindowTable(windows));
  for (const fields::WindowHelp& window : windows) html += WindowSectionHtml(window);
  html += Html(kMaker);
  return html + QStringLiteral("</body></html>");
}

}  // namespace korvalin::calculator
