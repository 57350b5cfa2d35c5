# The Debian packages that cpack -G DEB makes of what is installed, one for
# each install component, by Debian's conventions: the shared library in
# libglosahelp1, what a C program builds against in libglosahelp-dev, the
# help compiler, the viewer and the language server (with the editors'
# files) in glosa, the Free Pascal unit in fp-units-glosahelp, and pinwheel
# alone, so that the help compiler needs neither SDL2 nor libpng.
set(CPACK_PACKAGE_NAME glosa)
set(CPACK_PACKAGE_CONTACT "GLOSA maintainers <glosa@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The shared libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_GLOSA_PACKAGE_NAME glosa)
set(CPACK_DEBIAN_GLOSA_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_GLOSA_DESCRIPTION
  "help compiler for text-mode applications
GLOSA compiles a help source, plain text split into topics, into a compiled
help file, a Pascal unit and a C header of help context constants;
glosaview reads compiled help files back, checks them, browses them in the
terminal and exports them as a web site; glosa-lsp, a language server, gives
editors the compiler's reports as the author types, with definitions,
references, completion, hover, rename and quick fixes. Vim, Neovim and VS
Code files for help sources come with it.")

set(CPACK_DEBIAN_PINWHEEL_PACKAGE_NAME pinwheel)
set(CPACK_DEBIAN_PINWHEEL_PACKAGE_SECTION misc)
# pinwheel came in the glosa package before it had one of its own.
set(CPACK_DEBIAN_PINWHEEL_PACKAGE_REPLACES "glosa (<< 1.0.1)")
set(CPACK_DEBIAN_PINWHEEL_DESCRIPTION
  "VGA effect on an emulated PC
Nineteen points bounce in a square on the 320 x 200 screen with 256 colours,
each drawn as four pixels by inverting screen bytes, on a PC emulated with
the VGA's real timing; shown in a window, in the terminal or headless.")

set(CPACK_DEBIAN_LIBGLOSAHELP1_PACKAGE_NAME libglosahelp1)
set(CPACK_DEBIAN_LIBGLOSAHELP1_PACKAGE_SECTION libs)
# A program built against 1.0 runs with any later 1.x: the ABI is kept.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIBGLOSAHELP1_DESCRIPTION
  "help window for ncurses programs (shared library)
libglosahelp reads GLOSA's compiled help files, checking every number in
them, and shows their topics in a window over an ncursesw program's screen,
which it puts back as it was when the window closes.")

set(CPACK_DEBIAN_LIBGLOSAHELP-DEV_PACKAGE_NAME libglosahelp-dev)
set(CPACK_DEBIAN_LIBGLOSAHELP-DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_LIBGLOSAHELP-DEV_DEPENDS libglosahelp1)
set(CPACK_DEBIAN_LIBGLOSAHELP-DEV_PACKAGE_DEPENDS "libncurses-dev")
set(CPACK_DEBIAN_LIBGLOSAHELP-DEV_DESCRIPTION
  "help window for ncurses programs (development files)
The header glosahelp.h, the static library, the link to the shared one and
glosahelp.pc for pkg-config, with Jotter, an example program whose F1 shows
the help of the screen it is on.")

# The units are compiled for the one version of fpc that built them, and
# use its run-time library's units.
find_program(PACKAGES_FPC fpc)
if(PACKAGES_FPC)
  execute_process(COMMAND ${PACKAGES_FPC} -iV OUTPUT_VARIABLE packages_fpc_version
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CPACK_DEBIAN_PASCAL_PACKAGE_NAME fp-units-glosahelp)
  set(CPACK_DEBIAN_PASCAL_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PASCAL_PACKAGE_DEPENDS "fp-units-rtl-${packages_fpc_version}")
  set(CPACK_DEBIAN_PASCAL_DESCRIPTION
    "help window for Free Pascal programs
The Free Pascal unit glosahelp, compiled for fpc ${packages_fpc_version}, with its sources:
it reads GLOSA's compiled help files and shows their topics in a window
over a program's text screen. With Tinypad, an example program.")
endif()

include(CPack)
