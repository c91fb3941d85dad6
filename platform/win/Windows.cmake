# The Windows forms of what differs between systems, and the program as a
# windowed program (no console) with its icon. Included by the top-level
# CMakeLists.txt in a cross build for Windows.
enable_language(RC)

target_sources(lumivar_core PRIVATE platform/win/InstanceLock.cpp platform/win/AtomicRename.cpp)
# The header is named for moc: it is not beside its Windows source.
target_sources(lumivar_ui PRIVATE
  platform/TerminationRequests.h
  platform/win/TerminationRequests.cpp
  speech/win/SapiEngine.cpp
  speech/win/SapiSystemVoice.cpp
)
target_link_libraries(lumivar_ui PUBLIC sapi ole32)

# The icon is drawn by the program's painting code in the Linux build
# (lumivar_icon_files), which cannot run in a cross build.
set(LUMIVAR_WINDOWS_ICON "" CACHE FILEPATH "The program's .ico, written by the Linux build's lumivar_icon_files")
if(NOT EXISTS "${LUMIVAR_WINDOWS_ICON}")
  message(FATAL_ERROR "LUMIVAR_WINDOWS_ICON must name the program's .ico (scripts/build-windows.sh makes it)")
endif()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/lumivar.rc" CONTENT "IDI_ICON1 ICON \"${LUMIVAR_WINDOWS_ICON}\"\n")
target_sources(lumivar PRIVATE "${CMAKE_BINARY_DIR}/lumivar.rc")
set_target_properties(lumivar PROPERTIES WIN32_EXECUTABLE ON)
