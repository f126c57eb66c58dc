// The maker's name, postal and web addresses: the help window's head, its text and its pop-up menu.
#pragma once

#include <array>
#include <string_view>

namespace korvalin::calculator {

struct MakerAddress {
  std::string_view caption;  // the pop-up menu's item
  std::string_view shown;    // as it stands in the help text, where it is marked as a link
  std::string_view url;      // what the desktop is asked to open
};

// In the pop-up menu's order: the three web sites, then the four mail addresses. No address is
// part of another, so marking one as a link never marks a piece of another.
inline constexpr std::array<MakerAddress, 7> kMakerAddresses = {{
    {"visit www.zentrik.example", "www.zentrik.example", "https://www.zentrik.example/"},
    {"visit www.us.zentrik.example", "www.us.zentrik.example", "https://www.us.zentrik.example/"},
    {"visit www.jp.zentrik.example", "www.jp.zentrik.example", "https://www.jp.zentrik.example/"},
    {"eMail to Zentrik worldwide", "office@zentrik.example", "mailto:office@zentrik.example"},
    {"eMail to Zentrik USA", "office@us.zentrik.example", "mailto:office@us.zentrik.example"},
    {"eMail to Zentrik Japan", "office@jp.zentrik.example", "mailto:office@jp.zentrik.example"},
    {"eMail concerning Korvalin", "korvalin@zentrik.example", "mailto:korvalin@zentrik.example"},
}};

inline constexpr std::string_view kMakerCompany = "Zentrik Photonics GmbH";
inline constexpr std::string_view kMakerStreet = "Am Strahlteiler 7";
inline constexpr std::string_view kMakerTown = "79999 Spiegelfeld, Germany";
inline constexpr std::string_view kAuthorLine = "by the Zentrik software team";

}  // namespace korvalin::calculator
