/*
 * Reads whole files for the tests, as octets or as rows of a table. Corpus names go through
 * `inCorpus`, fixture names get FIXTURE_FOLDER in front, and `readFile` takes its path as it
 * stands.
 */
#include "tests/support/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string inCorpus(const std::string& name) {
  // The environment is asked on each call and wins over the compiled-in folder.
  const char* folder = std::getenv("VELKOR_CORPUS");
  return std::string(folder ? folder : CORPUS_FOLDER) + "/" + name;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  // What follows the last separator counts even when empty, so "a\t" gives two parts and an empty
  // last cell keeps its column.
  parts.push_back(text.substr(start));
  return parts;
}

std::string readText(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  // A missing file throws here, so tests ask `haveCorpus` or `corpusHas` first.
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

Bytes readFile(const std::string& path) { return ascii(readText(path)); }

Bytes fixture(const std::string& name) { return readFile(FIXTURE_FOLDER "/" + name); }

bool haveCorpus() { return corpusHas("tokens.tsv"); }

bool corpusHas(const std::string& name) { return std::ifstream(inCorpus(name)).good(); }

Bytes corpusFile(const std::string& name) { return readFile(inCorpus(name)); }

std::vector<std::string> corpusFiles(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(inCorpus(folder))) {
    // The extension is compared with its dot, as in ".crl".
    if (entry.path().extension() == extension) names.push_back(folder + "/" + entry.path().filename().string());
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::vector<std::string>> corpusTable(const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(readText(inCorpus(name)), '\n')) {
    // The newline at the end of the file leaves an empty last line, which is no row.
    if (!line.empty()) rows.push_back(split(line, '\t'));
  }
  return rows;
}
