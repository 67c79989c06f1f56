# Vardel for Windows, included by packaging/CMakeLists.txt in a Windows
# build. One folder, as the portable archive and the installer both hold it:
#   bin/        vardel.exe, the Qt and MinGW DLLs it needs, Qt's plugins
#               (platforms, styles) and qt.conf
#   share/vardel/  the data files (found from bin/ as on Linux: ../share/vardel)
#   translations/  the French translations of Qt's own dialogs
#   LICENCE.txt, LISEZMOI.txt
# `cpack` makes vardel-<version>-windows-x86_64.zip and, with NSIS,
# vardel-<version>-windows-x86_64-installation.exe.

set(VARDEL_QT_WINDOWS_BIN "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
set(VARDEL_QT_WINDOWS_PLUGINS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(VARDEL_MINGW_DLL /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib
    CACHE STRING "Dossiers des DLL d'exécution de MinGW")
set(VARDEL_TRADUCTIONS_QT /usr/share/qt6/translations CACHE PATH "Dossier de qtbase_fr.qm")

install(TARGETS vardel RUNTIME DESTINATION bin)
install(FILES ${VARDEL_DONNEES} DESTINATION share/vardel)
install(FILES ${VARDEL_TRADUCTIONS_QT}/qtbase_fr.qm DESTINATION translations)
# The windows platform, and the offscreen one for the PDF export of the
# command line, which shows no window.
install(FILES ${VARDEL_QT_WINDOWS_PLUGINS}/platforms/qwindows.dll ${VARDEL_QT_WINDOWS_PLUGINS}/platforms/qoffscreen.dll
        DESTINATION bin/platforms)
install(FILES ${VARDEL_QT_WINDOWS_PLUGINS}/styles/qwindowsvistastyle.dll DESTINATION bin/styles)
# Qt finds its plugins beside the program; its translations are named here.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf "[Paths]\r\nPrefix = ..\r\nPlugins = bin\r\nTranslations = translations\r\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION bin)

# The licence and the short guide, with Windows' line ends (Notepad).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE VARDEL_TEXTE)
string(REGEX REPLACE "\r?\n" "\r\n" VARDEL_TEXTE "${VARDEL_TEXTE}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/LICENCE.txt "${VARDEL_TEXTE}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/LISEZMOI.txt.in ${CMAKE_CURRENT_BINARY_DIR}/LISEZMOI.unix @ONLY)
file(READ ${CMAKE_CURRENT_BINARY_DIR}/LISEZMOI.unix VARDEL_TEXTE)
string(REGEX REPLACE "\r?\n" "\r\n" VARDEL_TEXTE "${VARDEL_TEXTE}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/LISEZMOI.txt "${VARDEL_TEXTE}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LICENCE.txt ${CMAKE_CURRENT_BINARY_DIR}/LISEZMOI.txt DESTINATION .)

# The DLLs the program and its plugins load, found by reading their imports:
# Qt's and MinGW's, and none other; Windows' own (not found in these
# folders) stay out.
find_program(VARDEL_OBJDUMP NAMES x86_64-w64-mingw32-objdump REQUIRED)
find_program(VARDEL_STRIP NAMES x86_64-w64-mingw32-strip REQUIRED)
install(CODE "
  set(a_lire \"$<TARGET_FILE:vardel>\"
             \"${VARDEL_QT_WINDOWS_PLUGINS}/platforms/qwindows.dll\"
             \"${VARDEL_QT_WINDOWS_PLUGINS}/platforms/qoffscreen.dll\"
             \"${VARDEL_QT_WINDOWS_PLUGINS}/styles/qwindowsvistastyle.dll\")
  set(dossiers \"${VARDEL_QT_WINDOWS_BIN}\" ${VARDEL_MINGW_DLL})
  set(prises)
  while(a_lire)
    list(POP_FRONT a_lire binaire)
    execute_process(COMMAND \"${VARDEL_OBJDUMP}\" -p \"\${binaire}\" OUTPUT_VARIABLE sortie RESULT_VARIABLE etat)
    if(NOT etat EQUAL 0)
      message(FATAL_ERROR \"objdump ne lit pas \${binaire}\")
    endif()
    string(REGEX MATCHALL \"DLL Name: [^\\r\\n]+\" importees \"\${sortie}\")
    foreach(ligne IN LISTS importees)
      string(REGEX REPLACE \"^DLL Name: \" \"\" dll \"\${ligne}\")
      list(FIND prises \"\${dll}\" deja)
      if(NOT deja EQUAL -1)
        continue()
      endif()
      foreach(dossier IN LISTS dossiers)
        if(EXISTS \"\${dossier}/\${dll}\")
          list(APPEND prises \"\${dll}\")
          list(APPEND a_lire \"\${dossier}/\${dll}\")
          file(INSTALL \"\${dossier}/\${dll}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\")
          # MinGW's runtime comes with its symbols: not what users need.
          execute_process(COMMAND \"${VARDEL_STRIP}\" --strip-unneeded \"\${CMAKE_INSTALL_PREFIX}/bin/\${dll}\")
          break()
        endif()
      endforeach()
      list(FIND prises \"\${dll}\" deja)
      if(deja EQUAL -1 AND dll MATCHES \"^(Qt6|lib)\")
        message(FATAL_ERROR \"DLL introuvable : \${dll} (importée par \${binaire})\")
      endif()
    endforeach()
  endwhile()
")

# The packages: the portable archive and the installer.
set(CPACK_PACKAGE_NAME vardel)
set(CPACK_PACKAGE_VENDOR "Vardel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_FILE_NAME vardel-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Éditeur et générateur de feuilles de personnage")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENCE.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/ParGenerateur.cmake)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/ParGenerateur.cmake "
if(CPACK_GENERATOR STREQUAL \"NSIS\")
  set(CPACK_PACKAGE_FILE_NAME \"vardel-${PROJECT_VERSION}-windows-x86_64-installation\")
endif()
")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vardel)
set(CPACK_PACKAGE_EXECUTABLES vardel Vardel)
set(CPACK_NSIS_PACKAGE_NAME Vardel)
set(CPACK_NSIS_DISPLAY_NAME Vardel)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\vardel.exe")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/app/vardel.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/app/vardel.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_UNINSTALL_NAME "Desinstaller")
# The two file kinds open with Vardel, for the user or for all users as
# the installation is (SHCTX); the uninstaller takes them back. The user's
# own files are never among what it removes: it deletes only what it
# installed.
set(vardel_exe "$INSTDIR\\\\bin\\\\vardel.exe")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr SHCTX 'Software\\\\Classes\\\\.vdl' '' 'Vardel.Personnage'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\Vardel.Personnage' '' 'Personnage de Vardel'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\Vardel.Personnage\\\\DefaultIcon' '' '${vardel_exe},0'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\Vardel.Personnage\\\\shell\\\\open\\\\command' '' '\\\"${vardel_exe}\\\" \\\"%1\\\"'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\.mag' '' 'Vardel.SortsDeMage'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\Vardel.SortsDeMage' '' 'Sorts de mage de Vardel'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\Vardel.SortsDeMage\\\\DefaultIcon' '' '${vardel_exe},0'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\Vardel.SortsDeMage\\\\shell\\\\open\\\\command' '' '\\\"${vardel_exe}\\\" \\\"%1\\\"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  ReadRegStr $0 SHCTX 'Software\\\\Classes\\\\.vdl' ''
  StrCmp $0 'Vardel.Personnage' 0 +2
  DeleteRegKey SHCTX 'Software\\\\Classes\\\\.vdl'
  ReadRegStr $0 SHCTX 'Software\\\\Classes\\\\.mag' ''
  StrCmp $0 'Vardel.SortsDeMage' 0 +2
  DeleteRegKey SHCTX 'Software\\\\Classes\\\\.mag'
  DeleteRegKey SHCTX 'Software\\\\Classes\\\\Vardel.Personnage'
  DeleteRegKey SHCTX 'Software\\\\Classes\\\\Vardel.SortsDeMage'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
# The installer asks whether to install for the user alone (no
# administrator rights, in AppData\Local\Programs) or for all users (in
# Program Files), through NSIS's MultiUser: CPack's own template, which asks
# for an administrator every time, is changed so in the build folder.
set(vardel_modele "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
file(READ "${vardel_modele}" vardel_texte)
function(vardel_remplace avant apres)
  string(FIND "${vardel_texte}" "${avant}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "${vardel_modele} : « ${avant} » introuvable (autre version de CMake ?)")
  endif()
  string(REPLACE "${avant}" "${apres}" vardel_texte "${vardel_texte}")
  set(vardel_texte "${vardel_texte}" PARENT_SCOPE)
endfunction()
function(vardel_remplace_entre debut fin apres)
  string(FIND "${vardel_texte}" "${debut}" a)
  if(a EQUAL -1)
    message(FATAL_ERROR "${vardel_modele} : « ${debut} » introuvable (autre version de CMake ?)")
  endif()
  string(SUBSTRING "${vardel_texte}" ${a} -1 reste)
  string(FIND "${reste}" "${fin}" b)
  if(b EQUAL -1)
    message(FATAL_ERROR "${vardel_modele} : « ${fin} » introuvable (autre version de CMake ?)")
  endif()
  string(SUBSTRING "${vardel_texte}" 0 ${a} avant)
  string(SUBSTRING "${reste}" ${b} -1 apres_fin)
  set(vardel_texte "${avant}${apres}${apres_fin}" PARENT_SCOPE)
endfunction()
vardel_remplace("  RequestExecutionLevel admin\n" "\
  !define MULTIUSER_EXECUTIONLEVEL Highest
  !define MULTIUSER_MUI
  !define MULTIUSER_USE_PROGRAMFILES64
  !define MULTIUSER_INSTALLMODE_INSTDIR \"Vardel\"
  !define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"
  !define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME \"\"
  !define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"
  !define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME \"\"
  !include MultiUser.nsh
")
vardel_remplace("  Page custom InstallOptionsPage\n" "  !insertmacro MULTIUSER_PAGE_INSTALLMODE\n  Page custom InstallOptionsPage\n")
# The mode chosen sets the shell's context and the default folder, in
# place of the template's guess from the account's type.
vardel_remplace_entre("  StrCpy $IS_DEFAULT_INSTALLDIR 0\n" "  StrCmp \"@CPACK_NSIS_MODIFY_PATH@\" \"ON\" 0 noOptionsPage"
                      "  !insertmacro MULTIUSER_INIT\n")
vardel_remplace_entre("Function un.onInit\n" "FunctionEnd" "Function un.onInit\n  !insertmacro MULTIUSER_UNINIT\n")
# A previous installation is looked for where either mode puts it.
vardel_remplace("  ReadRegStr $0 HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\" \"UninstallString\"\n"
                "  ReadRegStr $0 HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\" \"UninstallString\"\n  StrCmp $0 \"\" 0 +2\n  ReadRegStr $0 HKCU \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\" \"UninstallString\"\n")
# A 64-bit installer for a 64-bit program (NSIS's amd64 stubs): it needs
# no 32-bit layer of Windows (nor of Wine).
# (After the first line, which starts with the file's byte order mark.)
string(FIND "${vardel_texte}" "\n" fin_premiere_ligne)
math(EXPR fin_premiere_ligne "${fin_premiere_ligne} + 1")
string(SUBSTRING "${vardel_texte}" 0 ${fin_premiere_ligne} premiere_ligne)
string(SUBSTRING "${vardel_texte}" ${fin_premiere_ligne} -1 reste)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${premiere_ligne}Target amd64-unicode\n${reste}")
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis ${CMAKE_MODULE_PATH})
include(CPack)
