// Stand-in for the desktop client in the launcher's tests: prints what it was handed,
// then ends the way the environment variable CLIENT_END asks.
package com.kova.java_client.core.common;

import java.lang.management.ManagementFactory;

public class Driver {
    public static void main(String[] args) {
        System.out.println("args: " + args.length);
        for (String arg : args) System.out.println("arg: <" + arg + ">");
        for (String option : ManagementFactory.getRuntimeMXBean().getInputArguments())
            System.out.println("vm: " + option);
        System.out.println("java.class.path=" + System.getProperty("java.class.path"));
        System.out.println("PATH=" + System.getenv("PATH"));
        String end = System.getenv("CLIENT_END");
        if ("exit3".equals(end)) System.exit(3);
        if ("throw".equals(end)) throw new IllegalStateException("client gave up");
    }
}
