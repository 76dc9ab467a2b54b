package com.quorrin.doraven;

import com.quorrin.doraven.engine.EngineActivity;
import java.util.HashMap;
import java.util.Map;

/** An activity that keeps no settings: it lacks the methods of the store, and what the tests see of it stays empty. */
class Store extends EngineActivity {
    static final Map<String, Object> settings = new HashMap<>();
    static int reads;
    static int writes;
}
