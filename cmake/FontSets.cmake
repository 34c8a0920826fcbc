# Font sets of the test programs. Each set is a fontconfig file of the build's
# own, <build>/fonts/<set>/fonts.conf, that names only the font files of
# Debian packages scripts/install-deps.sh installs (linked into a folder of
# the build per package, as another package may put files into the same
# system folder), fixed rules and a cache folder in the build tree: fonts
# installed beside, missing ones, or rules an administrator added to
# /etc/fonts change no test result. The test mains pick the set named by
# BRIVEX_FONT_SET (default: dejavu) before Qt starts (tests/common/test_util.h);
# <build>/fonts/<set>/files.txt lists the set's font files for the test that
# checks the pinning.

set(BRIVEX_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)
option(BRIVEX_WHOLE_FONT_SETS "Run the readability and language crawls whole in every font set, not only the parts CI runs" OFF)
set(BRIVEX_DEFAULT_FONT_SET dejavu)

# Debian's own rules as a fresh system has them: the links of
# fontconfig-config in /etc/fonts/conf.d and those its questions make by
# default (slight hinting, no bitmap fonts), without the user's and the
# machine's files (50-user, 51-local). Each as <order>=<file>.
set(_brivex_font_rules)
foreach(_r 10-hinting-slight 10-scale-bitmap-fonts 10-yes-antialias 11-lcdfilter-default 20-unhint-small-vera
           30-metric-aliases 40-nonlatin 45-generic 45-latin 48-spacing 49-sansserif 60-generic 60-latin
           65-fonts-persian 65-nonlatin 69-unifont 70-no-bitmaps 80-delicious 90-synthetic)
  list(APPEND _brivex_font_rules ${_r}=/usr/share/fontconfig/conf.avail/${_r}.conf)
endforeach()

# The rules a font package links into /etc/fonts/conf.d itself.
set(_brivex_font_rules_fonts-dejavu-core)
foreach(_r 20-unhint-small-dejavu-lgc-sans-mono 20-unhint-small-dejavu-lgc-sans 20-unhint-small-dejavu-lgc-serif
           20-unhint-small-dejavu-sans-mono 20-unhint-small-dejavu-sans 20-unhint-small-dejavu-serif
           57-dejavu-sans-mono 57-dejavu-sans 57-dejavu-serif 58-dejavu-lgc-sans-mono 58-dejavu-lgc-sans
           58-dejavu-lgc-serif)
  list(APPEND _brivex_font_rules_fonts-dejavu-core ${_r}=/etc/fonts/conf.avail/${_r}.conf)
endforeach()

# _brivex_font_package(<out_dir> <out_files> <package> <folder>): a folder of
# the build linking the font files <package> installed below <folder>. The
# folder's name holds the package's version, so that an upgrade gets a fresh
# font cache; the package's file list re-runs the configure step when it
# changes.
function(_brivex_font_package out_dir out_files package folder)
  execute_process(COMMAND dpkg-query -W [=[-f=${db:Status-Status} ${Version}]=] ${package}
                  OUTPUT_VARIABLE _status ERROR_QUIET RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0 OR NOT _status MATCHES "^installed ")
    message(FATAL_ERROR "The test font sets need the package ${package}: run scripts/install-deps.sh")
  endif()
  string(REGEX REPLACE "^installed " "" _version "${_status}")
  execute_process(COMMAND dpkg-query -L ${package} OUTPUT_VARIABLE _list RESULT_VARIABLE _rc)
  string(REPLACE "\n" ";" _list "${_list}")
  set(_fonts)
  foreach(_f ${_list})
    if(_f MATCHES "^${folder}/" AND _f MATCHES "\\.(ttf|otf|t1|pfb)$")
      if(NOT EXISTS ${_f})
        message(FATAL_ERROR "${_f} of the package ${package} is missing: reinstall the package")
      endif()
      list(APPEND _fonts ${_f})
    endif()
  endforeach()
  if(NOT _fonts)
    message(FATAL_ERROR "The package ${package} holds no fonts in ${folder}")
  endif()
  list(SORT _fonts)
  string(MAKE_C_IDENTIFIER "${package}_${_version}${folder}" _name)
  set(_dir ${BRIVEX_FONTS_DIR}/files/${_name})
  # A changed file list is linked afresh; an unchanged folder stays as it
  # is, and with it its cache.
  set(_want "")
  foreach(_f ${_fonts})
    get_filename_component(_base ${_f} NAME)
    list(APPEND _want ${_dir}/${_base})
  endforeach()
  file(GLOB _have ${_dir}/*)
  list(SORT _want)
  list(SORT _have)
  if(NOT _have STREQUAL _want)
    file(REMOVE_RECURSE ${_dir})
    file(MAKE_DIRECTORY ${_dir})
    foreach(_f ${_fonts})
      get_filename_component(_base ${_f} NAME)
      file(CREATE_LINK ${_f} ${_dir}/${_base} SYMBOLIC)
    endforeach()
  endif()
  set_property(GLOBAL APPEND PROPERTY BRIVEX_FONT_FOLDERS ${_dir})
  if(EXISTS /var/lib/dpkg/info/${package}.list)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 /var/lib/dpkg/info/${package}.list)
  endif()
  set(${out_dir} ${_dir} PARENT_SCOPE)
  set(${out_files} ${_fonts} PARENT_SCOPE)
endfunction()

# brivex_font_set(<name> SANS <family> PACKAGES <package>=<folder>...)
# A set of the packages' fonts in which <family> is the system's sans-serif,
# as a desktop of those fonts sets it.
function(brivex_font_set name)
  cmake_parse_arguments(ARG "" "SANS" "PACKAGES" ${ARGN})
  set(_out ${BRIVEX_FONTS_DIR}/${name})
  file(MAKE_DIRECTORY ${_out})
  # The set's sans-serif comes before the packages' own preferences (57-dejavu-*)
  # and Debian's (60-latin): the first preferred family that exists wins.
  file(CONFIGURE OUTPUT ${_out}/56-sans-serif.conf CONTENT [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias>
    <family>sans-serif</family>
    <prefer><family>@ARG_SANS@</family></prefer>
  </alias>
</fontconfig>
]] @ONLY)
  set(_rules ${_brivex_font_rules} 56-sans-serif=${_out}/56-sans-serif.conf)
  set(_dirs "")
  set(_files "")
  foreach(_p ${ARG_PACKAGES})
    string(REPLACE "=" ";" _pf ${_p})
    list(GET _pf 0 _package)
    list(GET _pf 1 _folder)
    _brivex_font_package(_dir _fonts ${_package} ${_folder})
    string(APPEND _dirs "  <dir>${_dir}</dir>\n")
    list(APPEND _files ${_fonts})
    list(APPEND _rules ${_brivex_font_rules_${_package}})
  endforeach()
  list(REMOVE_DUPLICATES _rules)
  list(SORT _rules)
  set(_includes "")
  foreach(_r ${_rules})
    string(REGEX REPLACE "^[^=]*=" "" _file ${_r})
    if(NOT EXISTS ${_file})
      message(FATAL_ERROR "The font set ${name} needs ${_file} (fontconfig-config or its font package)")
    endif()
    string(APPEND _includes "  <include>${_file}</include>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${_out}/fonts.conf CONTENT [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Written by cmake/FontSets.cmake: the test programs' font set "@name@". -->
<fontconfig>
@_dirs@  <cachedir>@BRIVEX_FONTS_DIR@/cache</cachedir>
@_includes@</fontconfig>
]] @ONLY)
  list(JOIN _files "\n" _lines)
  file(CONFIGURE OUTPUT ${_out}/files.txt CONTENT "@_lines@\n" @ONLY)
  set_property(GLOBAL APPEND PROPERTY BRIVEX_FONT_SETS ${name})
endfunction()

set(_brivex_font_rules_fonts-urw-base35)
foreach(_r bookman c059 d050000l fallback-backwards fallback-generics gothic nimbus-mono-ps nimbus-roman nimbus-sans
           p052 standard-symbols-ps z003)
  list(APPEND _brivex_font_rules_fonts-urw-base35 61-urw-${_r}=/usr/share/fontconfig/conf.avail/urw-${_r}.conf)
endforeach()

# Debian's fallback, the default set of every test; the default sans-serif
# of many desktops; what "Arial" is on most desktops; and Ghostscript's fonts
# (Nimbus Sans as "Arial" and "Helvetica") in their two forms. DejaVu is in
# every set, as on every Debian desktop, for what the set's font lacks.
set(_dejavu fonts-dejavu-core=/usr/share/fonts/truetype/dejavu)
brivex_font_set(dejavu SANS "DejaVu Sans" PACKAGES ${_dejavu})
brivex_font_set(noto SANS "Noto Sans" PACKAGES fonts-noto-core=/usr/share/fonts/truetype/noto ${_dejavu})
brivex_font_set(liberation SANS "Liberation Sans"
                PACKAGES fonts-liberation2=/usr/share/fonts/truetype/liberation2 ${_dejavu})
brivex_font_set(urw-type1 SANS "Nimbus Sans" PACKAGES fonts-urw-base35=/usr/share/fonts/type1/urw-base35 ${_dejavu})
brivex_font_set(urw-otf SANS "Nimbus Sans" PACKAGES fonts-urw-base35=/usr/share/fonts/opentype/urw-base35 ${_dejavu})
get_property(BRIVEX_FONT_SETS GLOBAL PROPERTY BRIVEX_FONT_SETS)

# Folders of packages no set names any more (an older version's) go.
get_property(_used GLOBAL PROPERTY BRIVEX_FONT_FOLDERS)
file(GLOB _folders LIST_DIRECTORIES true ${BRIVEX_FONTS_DIR}/files/*)
foreach(_f ${_folders})
  if(NOT _f IN_LIST _used)
    file(REMOVE_RECURSE ${_f})
  endif()
endforeach()
