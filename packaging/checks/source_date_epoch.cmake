# Calls use_source_date_epoch (packaging/reproducible.cmake) as
# cpack-options.cmake and release.cmake do, for its own cases, and prints
# the epoch it leaves in the environment:
#   cmake -DDEFAULT=<the newest release's epoch> -P source_date_epoch.cmake
# SOURCE_DATE_EPOCH, if set in the environment, is the caller's.
cmake_minimum_required(VERSION 3.20...3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../reproducible.cmake)
use_source_date_epoch("${DEFAULT}")
message("SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH}")
