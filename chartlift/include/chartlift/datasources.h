// Data sources and dictionaries the graph layer can be given. The converter has none
// (no data file, no variable dictionary) and always passes null.
#pragma once

class ProcedureDataSource;
class FacSTDictionary;
class KOVA_DataSource;
class XDocument;
