#pragma once
// How the maker is reached: the addresses that the about window, the manual
// message and the help menu show or open.

inline constexpr const char *MakerWeb = "www.brelvik.de";
inline constexpr const char *MakerMail = "info@brelvik.de";
inline constexpr const char *MakerFaqUrl = "https://www.brelvik.de/faq";
