// The launcher's message texts, identifiers 110 to 123: the one table behind the enum of
// messages.h, the Windows string resources (clientgate.rc) and the texts built into the POSIX
// program. Used as CLIENTGATE_MESSAGE(id, name, text); a double quote is written \x22 because
// the resource compiler knows no \" escape. No include guard: it is expanded more than once.
CLIENTGATE_MESSAGE(110, kMsgUnknownError, "Unknown error.")
CLIENTGATE_MESSAGE(112, kMsgInstallDirNotFound, "Installation directory not found.")
CLIENTGATE_MESSAGE(114, kMsgVmNotFound, "Java VM not found.")
CLIENTGATE_MESSAGE(115, kMsgPathNotSet, "Failed to set the \x22PATH\x22 environment variable.")
CLIENTGATE_MESSAGE(116, kMsgVmNotCreated, "Failed to create the Java VM.")
CLIENTGATE_MESSAGE(117, kMsgJniError, "JNI error:")
CLIENTGATE_MESSAGE(118, kMsgMainThrew, "Exception thrown by \x22main\x22.")
CLIENTGATE_MESSAGE(119, kMsgBoxTitle, "KOVA Client error:")
CLIENTGATE_MESSAGE(120, kMsgSystemErrorCode, "[Win32 error %u]")
CLIENTGATE_MESSAGE(121, kMsgFailurePoint, "[Line %u]")
CLIENTGATE_MESSAGE(122, kMsgHeapExhausted, "Not enough memory for a Java maximum heap of 256M.")
CLIENTGATE_MESSAGE(123, kMsgEnvNotSet, "Failed to set a required environment variable:")
