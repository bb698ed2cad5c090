# The CMake package and the pkg-config files. Both stay right when the installed tree is moved.

include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Velkor)
install(EXPORT Velkor FILE VelkorConfig.cmake NAMESPACE Velkor:: DESTINATION ${package_folder})
write_basic_package_version_file(VelkorConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelkorConfigVersion.cmake DESTINATION ${package_folder})

function(install_pkg_config name library description requires)
  file(RELATIVE_PATH headers ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
  configure_file(cmake/library.pc.in ${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

install_pkg_config(velkor VelkorLib "CMS signed data and the attributes of long-term signatures" "")
install_pkg_config(prandel PrandelMessageLib "A decoder of the RFC 3161 TSTInfo" "")
install_pkg_config(quorvane QuorvaneLib "Verification of RFC 3161 time-stamp tokens" "velkor prandel")
