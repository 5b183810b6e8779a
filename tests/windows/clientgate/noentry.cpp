// A library that loads but has no VM entry point, for the launcher's "entry point missing" path.
extern "C" __declspec(dllexport) int NotTheVmEntryPoint() { return 0; }
