// The spectral window: its field table, layout, medium and the colour of the wavelength.
#include "optics/spectral_window.hpp"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "fields/core/unit_tables.hpp"
#include "fields/index_dialog.hpp"
#include "physics/laser_model.hpp"

namespace korvalin::optics {

using physics::ApproximateColour;
using physics::kCoherenceLength;
using physics::kWavelength;
using physics::kWavelengthDifference;
using physics::RegionNames;
using physics::Rgb;

namespace {

using fields::kFrequencies;
using fields::kLengthsToFm;
using fields::kLengthsToPm;
using fields::kNonZero;
using fields::kPositive;
using fields::kTimesToFs;
using fields::kWavenumbers;

constexpr std::string_view kEnergies = "MeV=1e6,keV=1e3,eV=1,meV=1e-3,ueV=1e-6,neV=1e-9";
constexpr int kDigits = 8;

using fields::FieldRow;

constexpr std::array<FieldRow, kSpectralFieldCount> kRows = {{
    {"Edit1", "ComboBox1", "wavelength", "λ", "wavelength", kPositive, kDigits, kLengthsToFm, 4, "1,2,3,4"},
    {"Edit2", "ComboBox2", "frequency", "ν", "frequency", kPositive, kDigits, kFrequencies, 4, "0,2,3,4"},
    {"Edit3", "ComboBox3", "wavenumber", "k", "wavenumber", kPositive, kDigits, kWavenumbers, 1, "0,1,3,4"},
    {"Edit4", "ComboBox4", "photon energy", "E", "photon energy", kPositive, kDigits, kEnergies, 2, "0,1,2,4"},
    {"Edit5", "ComboBox5", "wavelength difference", "Δλ", nullptr, kNonZero, kDigits, kLengthsToFm, 4, "5,6,7,8,10,9"},
    {"Edit6", "ComboBox6", "difference frequency", "Δν", nullptr, kNonZero, kDigits, kFrequencies, 3, "4,6,7,8,9,10"},
    {"Edit7", "ComboBox7", "wavenumber difference", "Δk", nullptr, kNonZero, kDigits, kWavenumbers, 1, "4,5,7,8,10,9"},
    {"Edit8", "ComboBox8", "energy difference", "ΔE", nullptr, kNonZero, kDigits, kEnergies, 3, "4,5,6,8,10,9"},
    {"Edit9", "ComboBox9", "beat period", "τ=1/Δν", nullptr, kNonZero, kDigits, kTimesToFs, 4, "4,5,6,7,9,10"},
    {"Edit10", "ComboBox10", "coherence length", "l=1/Δk", nullptr, kNonZero, kDigits, kLengthsToPm, 2, "4,5,6,7,8,10"},
    {"Edit11", "ComboBox11", "lifetime", "τ=1/2πΔν", nullptr, kNonZero, kDigits, kTimesToFs, 4, "4,5,6,7,9,8"},
}};

// The medium changes the wavelength and the wavelength difference; the lifetime never follows it.
constexpr int kLastMediumField = kCoherenceLength;

// The Greek symbols a little larger than the text around them.
void Enlarge(QLabel* label) {
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * 1.15);
  label->setFont(font);
}

// The laser's vacuum wavelength is this window's frequency ν = c0/λ, whatever medium it computes in.
double FrequencyOfWavelength(double lambda) { return physics::kVacuumLightSpeed / lambda; }

constexpr std::array<fields::LaserLink, 1> kLaserLinks = {{
    {1, physics::kLaserWavelength, &FrequencyOfWavelength, &FrequencyOfWavelength},
}};

}  // namespace

// A strip of the visible spectrum, drawn with the window's own colour function, labelled every
// 100 nm, with the wavelength of the window marked (by an arrow at the end it lies beyond).
class SpectrumStrip final : public QWidget {
 public:
  explicit SpectrumStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setAccessibleName(QStringLiteral("visible spectrum"));
    setFixedHeight(kColourHeight + fontMetrics().height() + 4);
  }

  void Mark(double nanometres) {
    marked_ = nanometres;
    setAccessibleDescription(QStringLiteral("%1 nm marked").arg(nanometres, 0, 'g', 4));
    update();
  }
  [[nodiscard]] double Marked() const { return marked_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    for (int x = 0; x < w; ++x) {
      const double nanometres = kFirst + kSpan * (x + 0.5) / w;
      const Rgb colour = ApproximateColour(nanometres);
      painter.fillRect(x, 0, 1, kColourHeight, QColor(colour.red, colour.green, colour.blue));
    }
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);
    const int baseline = kColourHeight + 2 + fontMetrics().ascent();
    for (int nanometres = 400; nanometres <= 700; nanometres += 100) {
      const int x = XOf(nanometres);
      painter.drawLine(x, kColourHeight, x, kColourHeight + 2);
      const QString label = QString::number(nanometres) + QStringLiteral(" nm");
      painter.drawText(x - fontMetrics().horizontalAdvance(label) / 2, baseline, label);
    }
    if (!(marked_ > 0)) return;
    // A line with a light and a dark edge shows on every colour of the strip.
    if (marked_ >= kFirst && marked_ <= kFirst + kSpan) {
      const int x = std::clamp(XOf(marked_), 1, w - 2);
      painter.fillRect(x - 1, 0, 3, kColourHeight, Qt::white);
      painter.fillRect(x, 0, 1, kColourHeight, Qt::black);
      return;
    }
    const double tip = marked_ < kFirst ? 0 : w;
    const double back = marked_ < kFirst ? 9 : w - 9;
    const QPointF arrow[] = {{tip, kColourHeight / 2.0}, {back, 1}, {back, kColourHeight - 1.0}};
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow, 3);
  }

 private:
  static constexpr int kColourHeight = 14;
  static constexpr double kFirst = 380;
  static constexpr double kSpan = 400;
  [[nodiscard]] int XOf(double nanometres) const { return static_cast<int>((nanometres - kFirst) / kSpan * width()); }

  double marked_ = 0;
};

TConversionForm::TConversionForm(const fields::WindowContext& context, QWidget* parent)
    : OpticsWindow(fields::EvaluationFallback::KeepValue, context, parent) {
  setObjectName(QStringLiteral("ConversionForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  BindModel(Model);
  CreateMediumMenu(*this, context.indexDialog, fields::MediumMenuSetup{});
  CreateFields("spectral", kRows, Fields);
  createWidgets();
  FormCreate();
  CreateFollowItem(context.laser, kLaserLinks);
  CreateHelpItem(kName);
  FixSize();
}

void TConversionForm::createWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  auto* position = new QGroupBox(QStringLiteral("spectral position"), central);
  auto* positionGrid = new QGridLayout(position);
  auto* difference = new QGroupBox(QStringLiteral("linewidth/spectral shift"), central);
  auto* differenceGrid = new QGridLayout(difference);

  constexpr int kEditWidth = 110;
  for (int index = 0; index < kSpectralFieldCount; ++index) {
    Enlarge(FieldLabel(index));
    if (index < kWavelengthDifference) {
      PlaceFieldRow(*positionGrid, index, index, {.editWidth = kEditWidth, .symbols = true});
      continue;
    }
    // The seven width fields stand in two columns: the differences, then the times and lengths.
    const int at = index - kWavelengthDifference;
    PlaceFieldRow(*differenceGrid, at % 4, index,
                  {.editWidth = kEditWidth, .captions = false, .symbols = true, .firstColumn = at < 4 ? 0 : 4});
  }
  differenceGrid->setColumnMinimumWidth(3, 16);

  auto* colour = new QGroupBox(QStringLiteral("color information"), central);
  auto* colourLayout = new QVBoxLayout(colour);
  Shape1 = new QFrame(colour);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setToolTip(QStringLiteral("approximate color"));
  Shape1->setAccessibleName(QStringLiteral("approximate color"));
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setAutoFillBackground(true);
  Shape1->setFixedSize(120, 56);
  StaticText7 = new QLabel(colour);
  StaticText7->setObjectName(QStringLiteral("StaticText7"));
  StaticText7->setAccessibleName(QStringLiteral("spectral region"));
  StaticText7->setAlignment(Qt::AlignCenter);
  colourLayout->addWidget(Shape1, 0, Qt::AlignHCenter);
  colourLayout->addWidget(StaticText7);
  colourLayout->addStretch();

  auto* grid = new QGridLayout(central);
  grid->addWidget(position, 0, 0);
  grid->addWidget(colour, 0, 1);
  grid->addWidget(difference, 1, 0, 1, 2);
  Image1 = new SpectrumStrip(central);
  grid->addWidget(Image1, 2, 0, 1, 2);
}

void TConversionForm::FormCreate() {
  Model.MediumLightSpeed = physics::kVacuumLightSpeed;
  SetStartValues({{kWavelength, 800}, {kWavelengthDifference, 1}});
}

void TConversionForm::ModelTaken(int index) {
  // In air the index follows the vacuum wavelength, which the committed field gave through the
  // index of the wavelength before: the field is taken again with the index that goes with it,
  // until the index settles (air disperses so little that one more pass does), so that the result
  // does not depend on the wavelength shown before.
  const double committed = Fields[static_cast<std::size_t>(index)].Value();
  for (int pass = 0; pass < 3; ++pass) {
    const double before = MediumIndex();
    Medium()->newAirIndex();
    if (MediumIndex() == before ||
        !TakeModelChange([this, index, committed] { return Model.SetFromField(index, committed); })) {
      break;
    }
  }
  ShowColourInformation();
}

void TConversionForm::ShowColourInformation() {
  const double nanometres = Model.RegionWavelength();
  StaticText7->setText(QString::fromStdString(RegionNames(nanometres)));
  if (Image1 != nullptr) Image1->Mark(nanometres);
  const Rgb rgb = ApproximateColour(nanometres);
  QPalette palette = Shape1->palette();
  palette.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
  Shape1->setPalette(palette);
}

std::vector<fields::NamedText> TConversionForm::OutputTexts() const {
  std::vector<fields::NamedText> texts = OpticsWindow::OutputTexts();
  texts.push_back({QStringLiteral("region"), StaticText7->text()});
  texts.push_back({QStringLiteral("colour"), Shape1->palette().color(QPalette::Window).name()});
  texts.push_back({QStringLiteral("air"), Medium()->Item(fields::Medium::Air)->text()});
  return texts;
}

double TConversionForm::MediumIndex() const { return physics::kVacuumLightSpeed / Model.MediumLightSpeed; }

void TConversionForm::SetMediumIndex(double n) { Model.MediumLightSpeed = physics::kVacuumLightSpeed / n; }

double TConversionForm::AirWavelength() const { return Model.VacuumWavelength(); }

void TConversionForm::RecomputeForMedium(fields::Medium) {
  for (int index = 0; index <= kLastMediumField; ++index) Fields[static_cast<std::size_t>(index)].Recompute();
}

}  // namespace korvalin::optics
