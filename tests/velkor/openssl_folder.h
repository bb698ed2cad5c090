// A temporary folder in which a test runs the `openssl` command.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/files.h"

class OpenSslFolder : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(mkdtemp(folder_.data()), nullptr); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The arguments may go on with "&& openssl" and more arguments.
  bool openssl(const std::string& arguments) const {
    return std::system(("cd '" + folder_ + "' && { openssl " + arguments + "; } >log 2>&1").c_str()) == 0;
  }
  Bytes read(const std::string& name) const { return readFile(folder_ + "/" + name); }
  void write(const std::string& name, const Bytes& bytes) const {
    std::ofstream(folder_ + "/" + name, std::ios::binary) << std::string(bytes.begin(), bytes.end());
  }

 private:
  std::string folder_ = testing::TempDir() + "velkor-XXXXXX";
};
