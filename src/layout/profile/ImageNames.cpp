/*
 * Chooses the picture names that depend on the device profile. Where two sizes are enough,
 * `isSmallest` separates the smallest profile from all the others; where each profile has its own
 * picture, `pick` takes four names, in the order 480x320, 800x480, 854x480 and 1024x600. The file
 * names follow no single pattern, so they are written out in full and not put together from parts.
 */
#include "layout/profile/ImageNames.h"

#include "layout/profile/Metrics.h"

namespace doraven {

// Each member that the class declares without a value must be assigned here, as one left out would
// hold an indeterminate pointer.
ImageNames::ImageNames(const Metrics& metrics)
{
    BATSMAN_1_DATA = metrics.isSmallest() ? "iPhoneBatsman1.plist" : "retinaBatsman1.plist";
    BATSMAN_2_DATA = metrics.isSmallest() ? "iPhoneBatsman2.plist" : "retinaBatsman2.plist";
    // The third sheet goes by its number in the file name, not by `BOWLFIELD`.
    BOWLFIELD_DATA = metrics.isSmallest() ? "iPhoneBatsman3.plist" : "retinaBatsman3.plist";
    // The same test as for the lists above, so that a sheet is always matched with the frames of
    // its own size.
    BATSMAN_1_ASSET = metrics.isSmallest() ? "iPhoneBatsman1.png" : "retinaBatsman1.png";
    BATSMAN_2_ASSET = metrics.isSmallest() ? "iPhoneBatsman2.png" : "retinaBatsman2.png";
    BOWLFIELD_ASSET = metrics.isSmallest() ? "iPhoneBatsman3.png" : "retinaBatsman3.png";
    STADIUM_END_1 = metrics.pick<Name>("iphone_field_stadium_end1.jpg", "nexus_field_stadium_end1.jpg",
                                       "moto_field_stadium_end1.jpg", "tablet_field_stadium_end1.jpg");
    STADIUM_END_2 = metrics.pick<Name>("iphone_field_stadium_end2.jpg", "nexus_field_stadium_end2.jpg",
                                       "moto_field_stadium_end2.jpg", "tablet_field_stadium_end2.jpg");
    // The third name ends in `HDD`, here and for the indoor pitch, unlike the stadium names.
    PITCH = metrics.pick<Name>("iphone_field_pitch.png", "nexus_field_pitch.png", "moto_field_pitchHDD.png",
                               "tablet_field_pitch.png");
    PITCH_INDOOR = metrics.pick<Name>("iphone_indoor_field_pitch.png", "nexus_indoor_field_pitch.png",
                                      "moto_indoor_field_pitchHDD.png", "tablet_indoor_field_pitch.png");
    // The smallest profile's name says `academy` where the other three say `AM`.
    ACADEMY_STADIUM_END_1 =
        metrics.pick<Name>("iphone_field_stadium_academy_end1.jpg", "nexus_AM_field_stadium_end1.jpg",
                           "moto_AM_field_stadium_end1.jpg", "tablet_AM_field_stadium_end1.jpg");
    // The three larger profiles share the `@2x` picture.
    Iphone_Menu_Background = metrics.isSmallest() ? "iphone_menu_background.jpg" : "menu_background@2x.jpg";
    // Go by the size at the end of these names and not by their beginning: the 854x480 picture
    // starts with `iphone`, and the smallest profile has a stadium with a name of its own.
    WORLDCUP_STADIUM_END_1 =
        metrics.pick<Name>("stadium_mumbai_end1@480x320.jpg", "nexus_field_stadium_end1@800x489.jpg",
                           "iphone_field_stadium_end1@854x480.jpg", "tablet_field_stadium_end1@1024x600.jpg");
    WORLDCUP_STADIUM_END_2 =
        metrics.pick<Name>("stadium_mumbai_end2@480x320.jpg", "nexus_field_stadium_end2@800x480.jpg",
                           "iphone_field_stadium_end2@854x480.jpg", "tablet_field_stadium_end2@1024x600.jpg");
    ACHIEVEMENT_BACKGROUND = metrics.isSmallest() ? "achievements_background.jpg" : "achievements_background@2x.jpg";
    SPLASH = metrics.pick<Name>("Splash.jpg", "splash800x480.jpg", "splash854x480.jpg", "tablet-splash.jpg");
    // The league grounds put the size after an underscore, where the World Cup's use `@`.
    IPL_STADIUM_END_1 = metrics.pick<Name>("field_stadium_ipl_end1_480x320.jpg", "field_stadium_ipl_end1_800x480.jpg",
                                           "field_stadium_ipl_end1_854x480.jpg", "field_stadium_ipl_end1_1024x600.jpg");
    IPL_STADIUM_END_2 = metrics.pick<Name>("field_stadium_ipl_end2_480x320.jpg", "field_stadium_ipl_end2_800x480.jpg",
                                           "field_stadium_ipl_end2_854x480.jpg", "field_stadium_ipl_end2_1024x600.jpg");
    DOD_STADIUM_END_1 = metrics.pick<Name>("field_stadium_dod_end1_480x320.jpg", "field_stadium_dod_end1_800x480.jpg",
                                           "field_stadium_dod_end1_854x480.jpg", "field_stadium_dod_end1_1024x600.jpg");
    DOD_STADIUM_END_2 = metrics.pick<Name>("field_stadium_dod_end2_480x320.jpg", "field_stadium_dod_end2_800x480.jpg",
                                           "field_stadium_dod_end2_854x480.jpg", "field_stadium_dod_end2_1024x600.jpg");
}

} // namespace doraven
