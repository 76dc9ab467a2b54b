package com.quorrin.doraven;

import com.quorrin.doraven.engine.EngineActivity;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;

/** The activity's store of settings, in memory. The test fills it before the game starts, and reads it later. Kept in
 * a file, it outlives the process, as a real store does, and the process can be killed just after a commit. */
class Store extends EngineActivity {
    static final Map<String, Object> settings = new HashMap<>();
    static int reads;
    static int writes;
    private static Path file;
    private static String killKey;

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
        if (file != null)
            commit();
        if (Arrays.asList(keys).contains(killKey)) {
            System.out.println("killed once " + killKey + " was kept");
            Runtime.getRuntime().halt(0);
        }
        return true;
    }

    /** Keeps the settings in the file from now on, starting with what it holds already. */
    @SuppressWarnings("unchecked")
    static void keepIn(Path path) {
        file = path;
        if (!Files.exists(file))
            return;
        try (ObjectInputStream input = new ObjectInputStream(Files.newInputStream(file))) {
            settings.putAll((Map<String, Object>) input.readObject());
        } catch (IOException | ClassNotFoundException exception) {
            throw new IllegalStateException(exception);
        }
    }

    /** The process ends as soon as a commit holds the key, before the game hears the answer. */
    static void killOnceKept(String key) { killKey = key; }

    private static void commit() {
        Path partial = file.resolveSibling(file.getFileName() + ".partial");
        try {
            try (ObjectOutputStream output = new ObjectOutputStream(Files.newOutputStream(partial))) {
                output.writeObject(new HashMap<>(settings));
            }
            Files.move(partial, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException exception) {
            throw new UncheckedIOException(exception);
        }
    }
}
