// The --help text of clientgate: every form, and what the launcher needs around it.
#pragma once

namespace clientgate {

// Holds the text main hands over for --help before it creates any launcher object; as an inline
// constant it is one object however many files include it. The exit statuses and the restart
// described here are coded in runJavaClient and JCLauncher, so a change there must be repeated in
// this text.
inline constexpr char kHelpText[] =
    "Usage: clientgate [arguments...]\n"
    "       clientgate --help | --version\n"
    "\n"
    "Starts the Java desktop client inside this process, with the Java VM, class path and\n"
    "settings of the client installation that holds this program, and hands every argument\n"
    "to the client. It only makes sense inside a client installation. When no Java VM can\n"
    "be created it starts itself again with a smaller maximum heap (environment variable\n"
    "KOVAClientMaxHeapLevel).\n"
    "\n"
    "Options, recognised only as the sole argument (anything else goes to the client):\n"
    "  --help      show this help and exit\n"
    "  --version   show the program name and version and exit\n"
    "\n"
    "Exit status: the client's own status when it ends the process; 0 after a normal end\n"
    "or a restart; 1 after a failure, which is reported in an error box (on standard error\n"
    "outside Windows).\n";

}  // namespace clientgate
