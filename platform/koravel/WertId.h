#pragma once

/// The ids under which elements answer CProElement::getWert.
namespace WertId {

constexpr int fromCode(const char (&code)[5])
{
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

inline constexpr int Anzahl = fromCode("ANZL");                ///< manifold outlets taken
inline constexpr int MassenstromHeizen = fromCode("MS__");     ///< kg/h
inline constexpr int MassenstromKuehlen = fromCode("MSK_");    ///< kg/h
inline constexpr int Ruecklauftemperatur = fromCode("TMPR");   ///< °C
inline constexpr int RaumtemperaturHeizen = fromCode("RTI_");  ///< °C
inline constexpr int RaumtemperaturKuehlen = fromCode("RTIK"); ///< °C

inline constexpr int Anbindelaenge = 0x7A7A7A81;           ///< m
inline constexpr int Heizlast = 0x7A7A7A90;                ///< W; negative when not available
inline constexpr int LeistungHeizkoerper = 0x7A7A7A92;     ///< W
inline constexpr int LeistungFlaechenheizung = 0x7A7A7A93; ///< W
inline constexpr int WertFussboden = 0x7A7A7A95;
inline constexpr int Wasserinhalt = 0x7A7A7A96;             ///< l
inline constexpr int VorlaufHeizen = 0x7A7A7A9E;            ///< °C
inline constexpr int VorlaufKuehlen = 0x7A7A7A9F;           ///< °C
inline constexpr int Kuehllast = 0x7A7A7AA2;                ///< W; negative when not available
inline constexpr int LeistungHeizen = 0x7A7A7AA3;           ///< W
inline constexpr int LeistungKuehlen = 0x7A7A7AA4;          ///< W
inline constexpr int DruckdifferenzHeizen = 0x7A7A7AA5;     ///< mbar
inline constexpr int DruckdifferenzKuehlen = 0x7A7A7AA6;    ///< mbar
inline constexpr int LeistungFlaechenkuehlung = 0x7A7A7AA8; ///< W
inline constexpr int HeizlastBerechnet = 0x7A7A7AAE;        ///< above 0 when the heating load was calculated

constexpr int vorlauf(bool kuehlung)
{
    return kuehlung ? VorlaufKuehlen : VorlaufHeizen;
}

constexpr int raumtemperatur(bool kuehlung)
{
    return kuehlung ? RaumtemperaturKuehlen : RaumtemperaturHeizen;
}

constexpr int massenstrom(bool kuehlung)
{
    return kuehlung ? MassenstromKuehlen : MassenstromHeizen;
}

constexpr int last(bool kuehlung)
{
    return kuehlung ? Kuehllast : Heizlast;
}

} // namespace WertId
