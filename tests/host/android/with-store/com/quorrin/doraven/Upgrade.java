package com.quorrin.doraven;

import com.quorrin.doraven.engine.EngineRenderer;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Objects;

/**
 * The first start of a player who comes from an earlier release, frame by frame. The arguments are the test's folder
 * and one of: "fresh", a first start without earlier settings; "first", one with them; "killed", one that ends as soon
 * as the store has kept the new version; "again", the start after that. For each frame, it prints how often the store
 * saved and whether the earlier settings file changed.
 */
public final class Upgrade {
    public static void main(String[] arguments) throws IOException {
        String folder = arguments[0];
        String start = arguments[1];
        Path earlierFile = Path.of(folder, "saves" + Lifetime.ODD_NAME, "UserDefault2.xml");
        Map<String, Object> earlier = earlierProgress(2, 10);
        if (start.equals("first") || start.equals("killed"))
            Files.writeString(earlierFile, asSettingsFile(earlier));
        if (start.equals("killed") || start.equals("again"))
            Store.keepIn(Path.of(folder, "store"));
        if (start.equals("killed"))
            Store.killOnceKept("VersionNumber");

        Lifetime.loadLibraries();
        Lifetime.launch(folder);
        String before = read(earlierFile);
        for (int frame = 0; frame < Math.round(7 / Lifetime.FRAME); ++frame) {
            int writes = Store.writes;
            EngineRenderer.nativeRender(Lifetime.FRAME);
            if (Store.writes > writes)
                System.out.println("saves in frame " + frame + ": " + (Store.writes - writes));
            String after = read(earlierFile);
            if (!Objects.equals(before, after))
                System.out.println("the earlier settings changed in frame " + frame);
            before = after;
        }
        if (start.equals("fresh"))
            return;

        Lifetime.check(before == null, "the earlier settings are still there");
        // The first releases kept achievements 2 to 6 one place lower; the game moves them once.
        Map<String, Object> kept = earlierProgress(3, 10);
        kept.put("VersionNumber", "v2.6.4");
        kept.forEach((key, value) -> Lifetime.check(value.equals(Store.settings.get(key)),
                                                    key + " is " + Lifetime.typed(Store.settings.get(key)) +
                                                        ", not " + Lifetime.typed(value)));
        System.out.println("kept every value");
    }

    /** What a player of one of the first releases has, with the value that each key must have once taken over: 145
     * keys, one in each setting that the game reads as it starts. */
    private static Map<String, Object> earlierProgress(int... earnedAchievements) {
        Map<String, Object> settings = new LinkedHashMap<>();
        Object[] scalars = {"careerSixes", 120, "careerFours", 340, "careerRuns", 5120, "careerWicketsLost", 80,
                            "careerGames", 64, "careerBallsFaced", 3900, "worldLevel", 6, "currentASSTeam", 3,
                            "yourBest5Overs", 75, "yourBest10Overs", 140, "yourBest20Overs", 230, "tpTeam", 2,
                            "wcTeam", 4, "iplTeam", 5, "rating", 3, "perfectOvers", 1, "highestScore", 230,
                            "careerRR", 7.25f, "isSound", false, "resumeLaterFromWorldCup", false,
                            "resumeLaterFromIPL", false, "resumeLaterFromDOD", false, "FirstRunShown", true,
                            "xmlDate", "2012-5-6", "VersionNumber", "v1.0.1"};
        for (int index = 0; index < scalars.length; index += 2)
            settings.put((String) scalars[index], scalars[index + 1]);

        settings.put("tenAvgRunRate", 10);
        for (int index = 0; index < 10; ++index)
            settings.put(String.format("tenAvgRunRate_%02d", index), 6.5f + index);
        settings.put("bowlerStats", 6);
        // The rates, and then three whole numbers.
        for (int record = 0; record < 6; ++record) {
            for (String field : new String[] {"RR", "SR", "Balls", "Wickets", "Runs"})
                settings.put(String.format("bowlerStatsData_%d_%s", record, field),
                             4 * record + field.length() + (field.endsWith("R") ? 0.5f : 0));
        }
        for (String list : new String[] {"ASSRating5", "ASSRating10", "ASSRating20", "WDRating"}) {
            settings.put(list, 14);
            for (int index = 0; index < 14; ++index)
                settings.put(String.format("%s_%02d", list, index), (index + list.length()) % 4);
        }
        settings.put("AchievementData", 17);
        for (int index = 0; index < 17; ++index) {
            final int achievement = index;
            settings.put(String.format("AchievementData_%02d", index),
                         Arrays.stream(earnedAchievements).anyMatch(earned -> earned == achievement));
        }
        return settings;
    }

    private static String asSettingsFile(Map<String, Object> settings) {
        StringBuilder text = new StringBuilder("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>");
        settings.forEach((key, value) -> text.append("<" + key + ">" + value + "</" + key + ">"));
        return text.append("</userDefaultRoot>\n").toString();
    }

    private static String read(Path file) throws IOException {
        return Files.exists(file) ? Files.readString(file) : null;
    }
}
