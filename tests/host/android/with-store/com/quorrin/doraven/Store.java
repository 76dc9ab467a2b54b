package com.quorrin.doraven;

import com.quorrin.doraven.engine.EngineActivity;
import java.util.HashMap;
import java.util.Map;

/** The activity's store of settings, in memory. The test fills it before the game starts, and reads it later. */
class Store extends EngineActivity {
    static final Map<String, Object> settings = new HashMap<>();
    static int reads;
    static int writes;

    static String getSetting(String key) {
        ++reads;
        Object value = settings.get(key);
        return value == null ? null : String.valueOf(value);
    }

    static boolean putSettings(String[] keys, String[] types, String[] values) {
        ++writes;
        for (int index = 0; index < keys.length; ++index) {
            String value = values[index];
            settings.put(keys[index], switch (types[index]) {
                case "boolean" -> Boolean.valueOf(value);
                case "int" -> Integer.valueOf(value);
                case "float" -> Float.valueOf(value);
                default -> value;
            });
        }
        return true;
    }
}
