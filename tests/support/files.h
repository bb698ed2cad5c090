// The project's own fixtures, and the corpus of other people's files that a checkout may have beside it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/bytes.h"

Bytes readFile(const std::string& path);

// A file of tests/fixtures.
Bytes fixture(const std::string& name);

// The environment variable VELKOR_CORPUS, else the CMake setting of that name, says where the corpus is.
bool haveCorpus();
bool corpusHas(const std::string& name);
Bytes corpusFile(const std::string& name);

// The files of one folder with one ending, sorted, as corpusFile takes them.
std::vector<std::string> corpusFiles(const std::string& folder, const std::string& extension);

// The rows of a tab-separated file.
std::vector<std::vector<std::string>> corpusTable(const std::string& name);

#define SKIP_WITHOUT_CORPUS() \
  if (!haveCorpus()) GTEST_SKIP() << "the corpus is not here"
