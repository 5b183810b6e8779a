// Post-processing: GPL carries everything the chart needs, so no inline templates are made.
#include "chartlift/dopostprocessing.h"

doPostProcessing::doPostProcessing(XDocument*, FacSTDictionary*, KOVA_DataSource*) {}

void doPostProcessing::process(iGraphSpec*) {}
