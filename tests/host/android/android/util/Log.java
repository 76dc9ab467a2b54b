package android.util;

/** Stands in for Android's log: each line goes to standard output as Android shows it, "W/tag: text". */
public final class Log {
    public static final int INFO = 4;
    public static final int WARN = 5;
    public static final int ERROR = 6;
    private static final String LETTERS = "??VDIWEA";

    public static int println(int priority, String tag, String msg) {
        String line = LETTERS.charAt(priority) + "/" + tag + ": " + msg;
        System.out.println(line);
        return line.length();
    }
}
